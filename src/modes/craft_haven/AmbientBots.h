// The town's walkers: swimmers that walk down to the pool and swim in it, and garden walkers that stroll,
// stand and hop among the flower beds. Each hosts a small machine of states with an enter, a per-frame and
// an exit step; changing state runs the old one's exit, then the new one's enter.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Animator;
class NavAgent;
class Rigidbody;

class AquaBotState;

class AquaBot {
public:
    explicit AquaBot(AquaBotState& host) : aquaBotState(host) {}
    virtual ~AquaBot() = default;
    virtual void Enter() {}
    virtual void OnExcute() {}
    virtual void Exit() {}

protected:
    AquaBotState& aquaBotState;
};

class AquaBotIdle final : public AquaBot {
public:
    using AquaBot::AquaBot;
    void Enter() override;
};

class AquaBotMove final : public AquaBot {
public:
    using AquaBot::AquaBot;
    void Enter() override;
    void OnExcute() override;
    bool RandomPosMove();

    int numberMove = 0;
};

class AquaBotSwimming final : public AquaBot {
public:
    using AquaBot::AquaBot;
    void Enter() override;
    void OnExcute() override;
    void Exit() override;
    bool RandomPosSwim();

    int numberSwim = 0;
};

class AquaBotStopSwimming final : public AquaBot {
public:
    using AquaBot::AquaBot;
    void Enter() override;
    void Exit() override;
};

class AquaBotJump final : public AquaBot {
public:
    using AquaBot::AquaBot;
    void Enter() override;
    void OnExcute() override;

    bool isJump = false;
};

/// A swimmer: it idles once, walks one or two points beside the pool, then swims and treads water.
class AquaBotState final : public Component {
public:
    static constexpr int kSwimLayer = 5;

    void ChangeState(AquaBot& state);
    void SetSpeedNavmesh(float speed);
    /// Where the target is, at the bot's own height.
    Vec3 GroundPoint() const;
    bool IsWaterPoint(const SceneObject& point) const;

    AquaBot* aquaState = nullptr;
    std::unique_ptr<AquaBotIdle> idleState;
    std::unique_ptr<AquaBotMove> moveState;
    std::unique_ptr<AquaBotSwimming> swimMoveState;
    std::unique_ptr<AquaBotStopSwimming> swimStopState;
    std::unique_ptr<AquaBotJump> jumpState;
    Ref<SceneObject> currentTarget;
    Ref<NavAgent> navAgent;
    Ref<Animator> animator;
    std::vector<Ref<SceneObject>> listPosSwim, listPosSwimMove;

private:
    void OnStart() override;
    void OnUpdate() override;
};

class GardenBotState;

class GardenBot {
public:
    explicit GardenBot(GardenBotState& host) : gardenBotState(host) {}
    virtual ~GardenBot() = default;
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    GardenBotState& gardenBotState;
};

class GardenBotIdle final : public GardenBot {
public:
    using GardenBot::GardenBot;
    void OnEnter() override;
    void OnUpdate() override;

    float timer = 0;
};

class GardenBotRandom final : public GardenBot {
public:
    using GardenBot::GardenBot;
    void OnEnter() override { RandomState(); }
    void RandomState();
};

class GardenBotMove final : public GardenBot {
public:
    using GardenBot::GardenBot;
    void OnEnter() override;
    void OnUpdate() override;
    void RandomPosMove();
};

class GardenBotJump final : public GardenBot {
public:
    using GardenBot::GardenBot;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    bool isJumping = false;
};

/// A garden walker: it stands a second, then strolls to a point, stands again or hops.
class GardenBotState final : public Component {
public:
    void ChangeState(GardenBot& state);
    const std::vector<Ref<SceneObject>>& Points() const;

    GardenBot* gardenState = nullptr;
    std::unique_ptr<GardenBotIdle> gardenBotIdle;
    std::unique_ptr<GardenBotRandom> gardenBotRandom;
    std::unique_ptr<GardenBotJump> gardenBotJump;
    std::unique_ptr<GardenBotMove> gardenBotMove;
    Ref<Rigidbody> rb;
    Ref<NavAgent> navMeshAgent;
    Ref<Animator> anim;
    Ref<SceneObject> currentTarget;

private:
    void OnStart() override;
    void OnUpdate() override;
};
