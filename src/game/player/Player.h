// The one character of every mode. It lives in the hub's scene for the whole run; modes only reset it.
// All its parts sit on its own object, whose origin is at the feet.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/data/PlayerConfig.h"
#include "game/player/CharacterModel.h"
#include "game/player/Combat.h"
#include "game/player/Damageable.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerBooster.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMove.h"

class FloatingJoystick;
class ParticleSystem;

// Parts that the modes add.
class CameramanPoints;
class PlayerAttack;
class PlayerBasketball;
class PlayerBuildItem;
class PlayerCar;
class PlayerChangeModel;
class PlayerOutLine;
class PlayerWing;
class TwCameraManController;

enum class CharacterType : std::uint8_t { Bot, Player };

namespace Lockbreak_reskin {

class BoxPickAxe;
class PlayerWeapons;

enum class PlayerSkinType : std::uint8_t { Player, Robot };
enum class PickUpItemType : std::uint8_t { None, Key };

class Player final : public Component, public TWIAttackTarget {
public:
    /// Resets the character for a new run.
    void SetInfo();
    /// Puts the character there, standing still and free of whatever it rode.
    void PlaceAt(Vec3 position, float yaw);
    /// Undoes whatever a mode did to it: alive, free, visible, and with nothing pending.
    void LeaveMode();

    /// A death that opens a popup. A second one in the same life is ignored.
    void Die(PopupType popup);
    void Die();
    void Retry();
    /// Hazards stay harmless until something arms PlayerHealth again.
    void Revive();
    /// The melee blow of Toilet War.
    void Attack();

    void PickUpLadder(SceneObject& ladder);
    void PlaceLadder(SceneObject& ladder);
    void ShowNamePlayer() { _textName->SetActive(true); }
    bool IsOnBlock() const;

    // Defined by the modes that they belong to.
    void ResetBazooKa();
    void OpenBoxLaundryRoom(BoxPickAxe& box);
    void SetAIFollow(TwCameraManController& cameraAi);

    SceneObject& GetTransform() const override { return Object(); }
    TWIDamageable& GetDamageable() const override { return *playerDamageable; }
    bool IsDie() const override { return isDie; }
    bool GetShield() const override { return playerHealth->IsShielded; }
    void UpdateHp() override { playerHealth->SetHeathBar(playerConfig.hp); }

    /// Raised by SetInfo, for the modes' parts to reset themselves.
    Signal<> onSetInfo;
    /// Raised by a death whose popup is the prison's to open.
    Signal<PopupType> onPrisonPopup;

    /// The live tuning: boosters and damage change it in place, and each mode sets its own.
    PlayerConfig playerConfig;
    ::JumpState jumpState = JumpState::Single;
    ::StateMove stateMove = StateMove::move;
    Lockbreak_reskin::PlayerSkinType PlayerSkinType{};
    CharacterType charType = CharacterType::Player;
    ::WeaponType WeaponType{};
    Lockbreak_reskin::PickUpItemType PickUpItemType{};
    ::CarryItemType CarryItemType{};
    Ref<SceneObject> carriedLadder;
    bool isCarryingLadder = false;

    bool isDie = false;
    /// Frozen: neither moved by the controls nor touched by hazards.
    bool isCannotMove = false;
    bool isGrounded = false;
    bool isMove = false;
    bool isJump = false;
    /// Lifted by the held jetpack button, and by a wind zone.
    bool isFlying = false;
    bool isWind = false;
    bool isAttack = false;
    int jumpCount = 0;
    int bulletCount = 0;
    int dieCOunt = 0;
    int currentCheckpointID = 0;
    int deathsAtCurrentCheckpoint = 0;
    LayerMask layerMaskAttack = 0;

    Ref<FloatingJoystick> Joystick;
    Ref<Rigidbody> rb;
    Ref<CharacterModel> model;
    Ref<ParticleSystem> conFetti;
    /// The model's object, what the camera follows, the win camera, and the name above the head.
    Ref<SceneObject> playerTrans, pointLookAt, virtuarCamWin, _textName, ladderHoldPoint;
    Ref<PlayerAnimator> playerAnimator;
    Ref<PlayerOutFit> plyaerOutFit;
    Ref<PlayerMove> playerMove;
    Ref<PlayerJetpack> playerJetpack;
    Ref<PlayerHealth> playerHealth;
    Ref<PlayerBooster> playerBooster;
    Ref<PlayerDamageable> playerDamageable;
    Ref<Lockbreak_reskin::Damageable> Damageable;

    Ref<PlayerWeapons> playerWeapons;
    Ref<PlayerBuildItem> playerBuildItem;
    Ref<PlayerWing> playerWing;
    Ref<PlayerBasketball> playerBasketball;
    Ref<PlayerOutLine> playerOutLine;
    Ref<PlayerCar> playerCar;
    Ref<ObjectCanUse> objectCanUse;
    Ref<PlayerChangeModel> playerChangeModel;
    Ref<PlayerAttack> playerAttack;
    Ref<CameramanPoints> cameramanPoints;

private:
    void OnCreate() override;
    void OnStart() override { SetInfo(); }
    void OnUpdate() override { playerAnimator->Carry(CarryItemType); }
    Sequence OpenLosePanelLater();
    TWIAttackTarget* FindEnemyTarget() const;

    Tween attackEnd;
};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::PickUpItemType;
