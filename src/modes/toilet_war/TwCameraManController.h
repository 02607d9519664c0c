// Camera-men wait in the arena to be rescued. Standing in one's zone makes him join: the first rescue
// ever is free, later ones ask for a rewarded ad once a ring has filled. A rescued camera-man follows
// one of the player's follow slots and fires homing missiles at bosses near him.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/TickableBehaviour.h"
#include "game/player/Combat.h"
#include "modes/toilet_war/AIBehaviour.h"
#include "modes/toilet_war/CameramanPoints.h"
#include "modes/toilet_war/TWEvents.h"
#include "modes/toilet_war/TWTarget.h"

class Animator;
class NavAgent;
class RadialProcess;
class TWHealBarBoss;
class TwCameraManController;

class CameraManDamageable final : public Component, public TWIDamageable {
public:
    void Init(TwCameraManController& controller) { cameraManController = controller; }
    using TWIDamageable::TakeDamage;
    void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) override;
    SceneObject& TargetPoint() const override { return *targetPoint; }
    Vec3 GetAttackOffset() const override { return attackPoint->Position(); }

    Ref<TwCameraManController> cameraManController;
    Ref<SceneObject> targetPoint, attackPoint;
};

class TwCameraManAnimator final : public Component {
public:
    void SetMove(bool isMove);
    void SetIdle();
    void SetAttack();
    void SetWin();
    void SetDie();

    Ref<::Animator> animator;
};

struct TwCameraManActions;

/// The brain of a camera-man: "TwCameraMan FSM".
class TwCameraManBehavior final : public FourStateBrain<TwCameraManController, TwCameraManActions> {
public:
    explicit TwCameraManBehavior(TwCameraManController& cameraMan);
    TwCameraManController& CameraManController;
};

class TwCameraManController final : public TickableBehaviour, public TWIAttackTarget {
public:
    TwCameraManController();
    ~TwCameraManController() override;

    void OnTickableEnabled() override;
    void OnTickableDisabled() override;
    void OnTickableUpdated(float dt) override;

    /// Joins the player: the ad's reward, or the free rescue.
    void OnRewardComplete();
    /// Follows his slot, and tells the others.
    void SetSave();
    void ResetInterface(const TWCameraManFree&);
    TWIAttackTarget* FindNearestTarget() const;
    void SpawnMissle();
    void Face(Vec3 point);
    void Die();
    /// Fires at the target once a second while it lives and the round plays.
    Sequence AttackLoop();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    SceneObject& GetTransform() const override { return Object(); }
    TWIDamageable& GetDamageable() const override { return *Damageable; }
    bool IsDie() const override { return Hp <= 0; }
    bool GetShield() const override { return false; }

    bool IsWaiting() const { return behavior && behavior->GetCurrentState() == AiState::Idle; }

    int Hp = 6, MaxHp = 6;
    float rangeAttack = 3;
    Ref<::RadialProcess> radialProcess;
    bool IsFree = false;
    Ref<NavAgent> agent;
    Ref<TwCameraManAnimator> Animator;
    Ref<TWHealBarBoss> healthBar;
    Ref<SceneObject> basicZoneGreen, helpGo, gauge;
    Ref<TWPoint> twPoint;
    std::unique_ptr<TwCameraManBehavior> behavior;
    Ref<CameraManDamageable> Damageable;
    TWTarget TargetEnemy;
    SequenceHandle crtAttack;
    bool IsProtected = true;
    Vec3 PositionStart;
    LayerMask TargetLayer = 0;

private:
    static constexpr int kTargetsLookedAt = 3;
    void OnCreate() override;
};
