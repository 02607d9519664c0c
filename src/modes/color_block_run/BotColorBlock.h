// The other racers of Color Block Run. Two components on one pooled object: BotColorBlock decides where to
// go, by the HUD's clock and the variant's rule, and BotColorBlockAction (beside it) moves and animates.
// Speeds are metres a second and times seconds of game time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/events/GameEvents.h"
#include "modes/color_block_run/BotColorBlockAction.h"

class Collider;
class Rigidbody;
class Text;
namespace ColorBlockRun {
class Block;
}

/// The bot's look; also the index of its template in the pool.
enum class PlayerType : std::uint8_t { Player1, Player2, Player3, Player4, Player5 };

class BotColorBlock final : public Component {
public:
    static constexpr float MIN_JUMP_INTERVAL = 3, MAX_JUMP_INTERVAL = 15;
    static constexpr float MIN_RANDOM_MOVEMENT_TIME = 1, MAX_RANDOM_MOVEMENT_TIME = 2;
    static constexpr float BLOCK_LIFETIME = 5;
    /// How far ahead a Run bot looks for its next safe tile, and how fast it walks there.
    static constexpr float kReachAhead = 15;
    static constexpr float kRunSpeed = 7;

    /// For the Drop variant: the first bots made play to win.
    void SetInfo(const std::string& name, PlayerType skin, bool canWin);
    void SetInfoColorBlockRun(const std::string& name, PlayerType skin, bool canWin);
    void SetPosition(Vec3 position);
    void ShowName();
    void HideName();

    void FindNearestTarget();
    void FindNearestTargetColorBlockRun();
    void FindOptimalTarget();
    ColorBlockRun::Block* FindOptimalBlock(const std::vector<ColorBlockRun::Block*>& blocks) const;
    ColorBlockRun::Block* GetRandomValidBlock(const std::vector<ColorBlockRun::Block*>& blocks) const;
    /// The tiles of the round that are shown.
    std::vector<ColorBlockRun::Block*> GetActiveBlocks() const;
    Vec3 FindNearestEndPoint() const;
    ColorBlockRun::Block* FindOptimalPathToEnd(const std::vector<ColorBlockRun::Block*>& blocks, Vec3 endPoint) const;
    static Vec3 GetRandomPositionAround(Vec3 centre, float minRadius, float maxRadius);
    void SetRandomMoveTarget();
    void StartRandomMovement();

    void Jump();
    void CheckGrounded();
    void SetNextJumpTime();
    Sequence DelayedStart();
    Sequence ReturnToNormalBehavior();
    Sequence ResetJumpAnimation();
    void OnDestinationAction();

    bool IsDie() const { return isDie; }
    bool CanWin = false;

    Ref<SceneObject> center;
    ::PlayerType playerType = PlayerType::Player1;
    std::string botName;
    Ref<BotColorBlockAction> botAction;
    Ref<Rigidbody> rigid;
    Ref<Collider> colider;
    Ref<Text> nameTxt;
    float speed = 10;
    bool canMove = false;
    Vec3 targetPosition{};
    int indexPath = 0;
    int cooldownRemain = 0;
    bool isDie = false;
    bool isWin = false;
    bool hasStarted = false;
    float intelligenceRate = 1;
    BlockMode gameType = BlockMode::none;
    float nextJumpTime = 0;
    float jumpInterval = 0;
    float randomMovementEndTime = 0;
    bool isInRandomMovement = false;
    Vec3 randomMoveTarget{};
    float jumpForce = 3;
    LayerMask groundLayer = kAllLayers;
    bool isGrounded = false;
    float groundCheckRadius = 0.2f;
    bool isNameVisible = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Setup(const std::string& name, PlayerType skin, bool canWin, BlockMode mode);
    void OnCoolDown(const ColorBlockCoolDownUpdateEvent& e) { cooldownRemain = e.Time; }
    void OnReady(const ColorBlockRunReadyEvent&);
    void OnBlockDrop(const BlockDropEvent&);
    void OnDoneSpawnBlock(const DoneSpawnBlockEvent&);
    void OnGameWin(const GameWinEvent&);
    void MoveToTarget();

    SequenceHandle returnToNormal, delayedStart;
    /// A bot that already stands on the end point it looks for arrives again at once, and would look again
    /// for ever.
    bool isArriving = false;
};
