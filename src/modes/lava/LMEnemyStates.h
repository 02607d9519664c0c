// The racing bot's six states. The machine changes them through exit, set and enter; each state sees the
// frame, the physics step and the bot's solid contacts while it is the current one.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Forward.h"

struct Collision;

namespace LavaMode {

class LMEnemy;
class LMEnemyStateMachine;

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;
    virtual void PhysicsUpdate() = 0;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
    virtual void OnCollisionExit(const Collision& collision) = 0;
};

class StateMachine {
public:
    virtual ~StateMachine() = default;
    void ChangeState(IState& newState);
    IState* CurrentState() const { return _currentState; }

    void Update();
    void PhysicsUpdate();
    void OnCollisionEnter(const Collision& collision);
    void OnCollisionExit(const Collision& collision);

private:
    IState* _currentState = nullptr;
};

/// A state that does nothing but what it overrides.
class LMState : public IState {
public:
    explicit LMState(LMEnemyStateMachine& machine) : machine(machine) {}
    void Enter() override {}
    void Exit() override {}
    void Update() override {}
    void PhysicsUpdate() override {}
    void OnCollisionEnter(const Collision&) override {}
    void OnCollisionExit(const Collision&) override {}

protected:
    LMEnemy& Enemy() const;
    LMEnemyStateMachine& machine;
};

/// Stands, until its agent moves it.
class IdleState final : public LMState {
public:
    using LMState::LMState;
    void Enter() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// Follows the waypoints, hopping now and then and taking the ladders and jumps on its way.
class RunState final : public LMState {
public:
    using LMState::LMState;
    void Enter() override;
    void Exit() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    bool _isJump = false;
    bool _isClimb = false;

private:
    void ResumeRun();
    void PauseRun();
    void NextWaypoint();

    Tween _tweenJump;
};

/// Crosses a jump of the mesh, or makes one ballistic hop of the bot's JumpForce.
class JumpState final : public LMState {
public:
    using LMState::LMState;
    void Enter() override;
    void Exit() override;
    void PhysicsUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool _isJump = false;
    bool _isFinishJump = false;
};

/// Goes straight up a ladder at the bot's ClimbSpeed, until it is past the top.
class ClimbState final : public LMState {
public:
    using LMState::LMState;
    void Enter() override;
    void Exit() override;
    void PhysicsUpdate() override;
    void OnCollisionExit(const Collision& collision) override;

    bool _isClimbing = false;
};

class VictoryState final : public LMState {
public:
    using LMState::LMState;
    void Enter() override;
};

/// Flops, and goes back to the pool once.
class DeathState final : public LMState {
public:
    using LMState::LMState;
    void Enter() override;
};

class LMEnemyStateMachine final : public StateMachine {
public:
    explicit LMEnemyStateMachine(LMEnemy& enemy) : Enemy(enemy) {}

    LMEnemy& Enemy;
    IdleState idleState{*this};
    RunState runState{*this};
    LavaMode::JumpState jumpState{*this};
    ClimbState climbState{*this};
    VictoryState victoryState{*this};
    DeathState deathState{*this};
};

} // namespace LavaMode
