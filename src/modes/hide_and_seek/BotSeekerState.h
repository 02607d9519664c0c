// A seeker bot: it waits in the seekers' room while the hiders hide, then roams the map on the navigation
// mesh, chases any hider that comes near and swings its hammer at it, and now and then jumps or swings at
// random. It is pooled: each time it is taken it stands idle again until the seeking starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Animator;
class BotSeekerState;
class Collider;
class NavAgent;
class Rigidbody;
class Text;
class Trail;

enum class HASBotState : std::uint8_t { none, idle, move, jump, die, find, win };

/// A state of the seeker bot.
class BotSeeker {
public:
    explicit BotSeeker(BotSeekerState& host) : botSeekerState(host) {}
    virtual ~BotSeeker() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnContact(Collider&) {}

protected:
    BotSeekerState& botSeekerState;
};

class BotSeekerIdle final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class BotSeekerMove final : public BotSeeker {
public:
    BotSeekerMove(BotSeekerState& host, float actionInterval, float destinationUpdateInterval, float detectRange,
                  float attackRange)
        : BotSeeker(host), actionInterval(actionInterval), destinationUpdateInterval(destinationUpdateInterval),
          detectRange(detectRange), attackRange(attackRange) {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void SetRandomDestination();
    void UpdateDestination();
    void CheckDistanceToTarget();
    void UpdateActionTimer();
    /// The listed hider nearest to the bot and nearer than `detectRange`, or null.
    SceneObject* FindNearestHidder() const;
    /// Whether the bot is after a hider that is still listed.
    bool IsChasing() const;

    /// Seconds between random actions, and between looks round for hiders.
    float actionInterval, actionTimer = 0;
    float destinationUpdateInterval, destinationUpdateTimer = 0;
    /// How near a hider must be to be chased, and to be swung at.
    float detectRange, attackRange;
};

class BotSeekerAttack final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    Tween backToMove;
};

class BotSeekerJump final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}
    /// Where a jump of `distance` ahead of `from` lands: on the mesh, short of any wall.
    static Vec3 Landing(Vec3 from, Vec3 forward, float distance);

    bool hasJumped = false;
    Tween jump;
};

/// Not a part of the bot's round.
class BotSeekerFind final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Not a part of the bot's round.
class BotSeekerWin final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}
};

class BotSeekerState final : public Component {
public:
    void ChangeState(BotSeeker& state);
    /// The swinging hammer when `isActive`, the carried one otherwise.
    void UpdateHammer(bool isActive);
    /// Stands there, idle, off the navigation mesh until the seeking starts.
    void PlaceAt(Vec3 position, float yaw);
    void ActiveTrails(bool isActive);
    /// This round's name, shown over its head.
    void SetName(std::string name);

    HASBotState HasBotState = HASBotState::none;
    BotSeeker* botSeeker = nullptr;
    std::unique_ptr<BotSeekerIdle> botSeekerIdle;
    std::unique_ptr<BotSeekerMove> botSeekerMove;
    std::unique_ptr<BotSeekerAttack> botSeekerAttack;
    std::unique_ptr<BotSeekerJump> botSeekerJump;

    Ref<NavAgent> navmesh;
    Ref<Animator> anim;
    Ref<Rigidbody> rb;
    Ref<SceneObject> currentTarget;
    std::vector<Ref<Trail>> Trails;
    Ref<SceneObject> effectHit;
    std::vector<Ref<SceneObject>> hammerModel, hammerUse;
    /// This round's name, for the capture board.
    std::string botName;
    Ref<Text> txtName;

    static constexpr float kActionInterval = 3;
    static constexpr float kDestinationUpdateInterval = 0.5f;
    static constexpr float kDetectRange = 5;
    static constexpr float kAttackRange = 2.5f;
    static constexpr float kJumpDistance = 5;
    static constexpr float kJumpHeight = 2;
    static constexpr float kJumpSeconds = 0.6f;
    static constexpr float kSwingSeconds = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Given back mid-jump or mid-swing: nothing of it lands in the next round.
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};
