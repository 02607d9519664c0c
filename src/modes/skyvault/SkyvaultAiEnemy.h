// A course runner on a five-state machine: idle, run, jump, climb and death. It walks the waypoints of a
// stage after another, or wanders where a stage has none, climbs ladders and dies on kill objects. Nothing
// starts one by itself: until Init, its steps do nothing. After the last stage it stands still.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/player/PlayerAnimator.h"

class NavAgent;
class Rigidbody;
class SkyvaultStage;
class SkyvaultAiEnemy;
class SkyvaultEnemyStateMachine;
class Text;

enum class StateMoveAI : int { MovePath, MoveRandom };

/// What a state does on entry, on exit, every frame, every physics step, and when a collision begins or ends.
class IStateSkyvault {
public:
    virtual ~IStateSkyvault() = default;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void PhysicsUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

class StateMachineSkyvault {
public:
    virtual ~StateMachineSkyvault() = default;
    void SetState(IStateSkyvault& state);

    IStateSkyvault* currentState = nullptr;
};

/// A state of one enemy.
class SkyvaultEnemyState : public IStateSkyvault {
public:
    SkyvaultEnemyState(SkyvaultAiEnemy& enemy, SkyvaultEnemyStateMachine& machine) : enemy(enemy), machine(machine) {}

protected:
    SkyvaultAiEnemy& enemy;
    SkyvaultEnemyStateMachine& machine;
};

class SkyvaultEnemyIdleState final : public SkyvaultEnemyState {
public:
    using SkyvaultEnemyState::SkyvaultEnemyState;
    void Enter() override;
    void Update() override;
};

class SkyvaultEnemyRunState final : public SkyvaultEnemyState {
public:
    using SkyvaultEnemyState::SkyvaultEnemyState;
    void Enter() override;
    void Exit() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    float timeJump = 5;
};

class skyvaultJumpState final : public SkyvaultEnemyState {
public:
    using SkyvaultEnemyState::SkyvaultEnemyState;
    void Enter() override;
    void Exit() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool isJump = false;
};

class skyvaultClimState final : public SkyvaultEnemyState {
public:
    static constexpr float kClimbSpeed = 2;

    using SkyvaultEnemyState::SkyvaultEnemyState;
    void Enter() override;
    void Exit() override;
    void PhysicsUpdate() override;
    void OnCollisionExit(const Collision& collision) override;

    bool isClimbing = true;
};

class SkyvaultDeathState final : public SkyvaultEnemyState {
public:
    using SkyvaultEnemyState::SkyvaultEnemyState;
    void Enter() override;
};

class SkyvaultEnemyStateMachine final : public StateMachineSkyvault {
public:
    explicit SkyvaultEnemyStateMachine(SkyvaultAiEnemy& enemy)
        : Enemy(enemy), idle(enemy, *this), run(enemy, *this), death(enemy, *this), jump(enemy, *this),
          climb(enemy, *this) {}

    SkyvaultEnemyIdleState& IdleState() { return idle; }
    SkyvaultEnemyRunState& RunState() { return run; }
    SkyvaultDeathState& DeathState() { return death; }
    skyvaultJumpState& JumpState() { return jump; }
    skyvaultClimState& ClimState() { return climb; }

    SkyvaultAiEnemy& Enemy;

private:
    SkyvaultEnemyIdleState idle;
    SkyvaultEnemyRunState run;
    SkyvaultDeathState death;
    skyvaultJumpState jump;
    skyvaultClimState climb;
};

class SkyvaultAiEnemy final : public Component {
public:
    static constexpr float kWalkSpeed = 2;
    static constexpr float kWanderRadius = 5;
    static constexpr float kArrived = 0.1f;
    static constexpr float kWaypointReach = 0.5f;
    static constexpr float kMoveImpulse = 5;

    /// Starts on stage `index`. Past the last stage it stands idle where it is.
    void Init(int index);
    void SetName();
    void StartMove(Sequence sequence);
    /// Walks its stage again from the first waypoint.
    void RestartFindPath(int index);
    void StopFindPath();
    bool IsMove() const;
    void SetDie();
    float DistanceToDestination() const;
    void MoveToKill();

    SkyvaultStage* currentStage() const { return _currentStage.Get(); }
    ::StateEnemy StateEnemy() const { return _stateEnemy; }
    SkyvaultEnemyStateMachine* StateMachine() const { return _stateMachine.get(); }

    Ref<NavAgent> agent;
    Ref<Rigidbody> rb;
    Ref<PlayerAnimator> Animator;
    Ref<Text> txtName;
    std::vector<Ref<SceneObject>> ListWaypoints;
    Vec3 _targetMove{};
    bool IsDie = false;
    int waypointIndex = 0;
    int _indexCurrentStage = 0;
    StateMoveAI _stateMoveAI = StateMoveAI::MovePath;
    ::StateEnemy _stateEnemy = StateEnemy::Idle;

private:
    void OnEnable() override { SetName(); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    Sequence MoveRandom();
    Sequence MoveThroughWaypoints(int start);

    std::unique_ptr<SkyvaultEnemyStateMachine> _stateMachine;
    Ref<SkyvaultStage> _currentStage;
    SequenceHandle _moveRoutine;
};
