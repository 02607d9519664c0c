/*
 * Drives a course runner with two parts that work side by side: a state machine, stepped by the
 * frame, physics and collision callbacks, and a movement sequence that gives the navigation agent
 * its destinations. Init builds the machine and starts the sequence for one stage, and a finished
 * waypoint walk calls Init for the next. The states judge movement from the agent's speed, and the
 * climb state stops the sequence and restarts it on leaving. StartMove keeps one movement sequence
 * at a time, because two would fight over the agent's destination.
 */
#include "modes/skyvault/SkyvaultAiEnemy.h"

#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/data/GameConfig.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/player/PlayerAnimator.h"
#include "modes/skyvault/SkyvaultStageManager.h"

namespace {
constexpr float kMovingSpeed = 0.1f;
constexpr float kJumpSpeedFactor = 3;
constexpr float kWaypointSearch = 1;
} // namespace

// Exit runs while currentState is still the old state, and Enter runs after the switch, so a
// SetState made inside Enter would leave the right state. Setting the current state again runs its
// Exit and Enter too.
void StateMachineSkyvault::SetState(IStateSkyvault& state) {
    if (currentState) currentState->Exit();
    currentState = &state;
    currentState->Enter();
}

// The states

void SkyvaultEnemyIdleState::Enter() {
    enemy._stateEnemy = StateEnemy::Idle;
    if (enemy.Animator) enemy.Animator->SetIDle();
}

void SkyvaultEnemyIdleState::Update() {
    if (enemy.IsMove()) machine.SetState(machine.RunState());
}

void SkyvaultEnemyRunState::Enter() {
    if (enemy.Animator) enemy.Animator->Moving(true);
    enemy._stateEnemy = StateEnemy::Run;
}

void SkyvaultEnemyRunState::Exit() {
    if (enemy.Animator) enemy.Animator->Moving(false);
}

void SkyvaultEnemyRunState::Update() {
    // Returning here keeps the link check from switching a second time, out of a state that has
    // already been left.
    if (!enemy.IsMove()) return machine.SetState(machine.IdleState());
    if (enemy.agent && enemy.agent->IsOnLink()) machine.SetState(machine.JumpState());
}

void SkyvaultEnemyRunState::OnCollisionEnter(const Collision& collision) {
    if (collision.HasTag(Tag::Ladder)) machine.SetState(machine.ClimState());
}

// Exit must undo exactly this factor: a walk speed of 2 becomes 6 in the air and 2 again on
// landing.
void skyvaultJumpState::Enter() {
    if (enemy.Animator) enemy.Animator->Jump(true);
    if (enemy.agent) enemy.agent->speed *= kJumpSpeedFactor;
}

void skyvaultJumpState::Exit() {
    if (enemy.Animator) enemy.Animator->Jump(false);
    if (enemy.agent) enemy.agent->speed /= kJumpSpeedFactor;
}

// The jump has no Update, so it lasts until a collision begins, whatever is hit. The cast gives
// both branches one type, which the conditional needs.
void skyvaultJumpState::OnCollisionEnter(const Collision&) {
    machine.SetState(enemy.IsMove() ? static_cast<IStateSkyvault&>(machine.RunState()) : machine.IdleState());
}

// The path sequence and the agent are both halted, since either would pull against the upward
// velocity. The state object is reused for each ladder, so isClimbing has to be raised again here.
void skyvaultClimState::Enter() {
    enemy.StopFindPath();
    if (enemy.agent) enemy.agent->SetEnabled(false);
    isClimbing = true;
    enemy._stateEnemy = StateEnemy::Climbing;
}

void skyvaultClimState::Exit() {
    if (enemy.agent) enemy.agent->SetEnabled(true);
    enemy.RestartFindPath(enemy.waypointIndex);
}

// The velocity is written anew at each physics step, so gravity and pushes between steps do not
// add up, and the climb holds a steady 2 units per second.
void skyvaultClimState::PhysicsUpdate() {
    if (!isClimbing) return;
    if (enemy.rb) enemy.rb->velocity = kUp * kClimbSpeed;
    if (enemy.Animator) enemy.Animator->SetRunState(1, 1);
}

// Leaving something other than a ladder does not end the climb. The switch to the run state calls
// Exit, which turns the agent on again and restarts the walk.
void skyvaultClimState::OnCollisionExit(const Collision& collision) {
    if (!collision.HasTag(Tag::Ladder)) return;
    isClimbing = false;
    machine.SetState(machine.RunState());
}

// This state overrides only Enter, so it does not switch away by itself; Init replaces the whole
// machine.
void SkyvaultDeathState::Enter() {
    if (enemy.Animator) enemy.Animator->Die();
    enemy.IsDie = true;
    enemy._stateEnemy = StateEnemy::Death;
}

// The enemy

void SkyvaultAiEnemy::Init(int index) {
    // Sequences of the previous stage end before new ones start. The new machine has no current
    // state, so entering idle calls no Exit.
    StopSequences();
    _moveRoutine = {};
    _stateMachine = std::make_unique<SkyvaultEnemyStateMachine>(*this);
    _stateMachine->SetState(_stateMachine->IdleState());
    _indexCurrentStage = index;
    // With three stages, indices 0 to 2 start a walk and 3 ends it. A missing manager or a
    // negative index ends it too.
    const SkyvaultStageManager* stages = SkyvaultStageManager::Instance.Get();
    // Past the last stage there is nowhere to go: it stands where it is.
    if (!stages || index < 0 || index >= stages->StageCount()) {
        _currentStage = {};
        ListWaypoints.clear();
        if (agent) {
            agent->ResetPath();
            agent->isStopped = true;
        }
        return;
    }
    _currentStage = stages->GetStagebyIndex(index);
    if (agent) {
        agent->SetEnabled(true);
        agent->isStopped = false;
        // The old machine went without a call to its state's Exit, so a speed still raised by a
        // jump is put back here.
        agent->speed = kWalkSpeed;
    }
    waypointIndex = 0;
    IsDie = false;
    ListWaypoints = _currentStage->waypoints;
    // Wandering has no step to the next stage, so a stage without waypoints keeps its runner.
    StartMove(ListWaypoints.empty() ? MoveRandom() : MoveThroughWaypoints(0));
}

void SkyvaultAiEnemy::SetName() {
    if (txtName) txtName->text = Game::Config().GetRandomPlayerName();
}

void SkyvaultAiEnemy::StartMove(Sequence sequence) {
    _moveRoutine.Stop();
    _moveRoutine = StartSequence(std::move(sequence));
}

void SkyvaultAiEnemy::RestartFindPath(int) { StartMove(MoveThroughWaypoints(0)); }

void SkyvaultAiEnemy::StopFindPath() { _moveRoutine.Stop(); }

// The small threshold keeps the jitter of a standing agent from counting as a run. Without an
// agent it is false.
bool SkyvaultAiEnemy::IsMove() const { return agent && Length(agent->Velocity()) > kMovingSpeed; }

void SkyvaultAiEnemy::SetDie() {
    if (agent) agent->SetEnabled(false);
    StopFindPath();
    StopSequences();
    if (_stateMachine) _stateMachine->SetState(_stateMachine->DeathState());
}

float SkyvaultAiEnemy::DistanceToDestination() const { return agent ? Distance(Position(), agent->Destination()) : 0; }

// The agent is turned off first so that it does not steer against the push. A direction of almost
// no length cannot be normalized, so that draw gives no impulse.
void SkyvaultAiEnemy::MoveToKill() {
    if (agent) agent->SetEnabled(false);
    const Vec3 direction = Random::InsideUnitSphere();
    if (Length(direction) <= 0.00001f || !rb) return;
    rb->AddForce(Normalized(direction) * kMoveImpulse, ForceMode::Impulse);
}

Sequence SkyvaultAiEnemy::MoveRandom() {
    _stateMoveAI = StateMoveAI::MoveRandom;
    agent->SetEnabled(true);
    while (agent && agent->IsOnMesh()) {
        // The wish lies at most 5 units away and is moved to the nearest mesh point within 5 more.
        // If there is none, the enemy's own position serves, and it tries again after the pause.
        const Vec3 wish = Position() + Random::InsideUnitSphere() * kWanderRadius;
        _targetMove = NavMesh::SamplePosition(wish, kWanderRadius).value_or(Position());
        agent->SetDestination(_targetMove);
        while (agent->IsPathPending()) co_await WaitUtils::Wait0Sec;
        while (agent->IsEnabled() && agent->RemainingDistance() > kArrived) co_await WaitUtils::Wait0Sec;
        co_await WaitUtils::Wait0p5Sec;
    }
}

Sequence SkyvaultAiEnemy::MoveThroughWaypoints(int start) {
    _stateMoveAI = StateMoveAI::MovePath;
    waypointIndex = start;
    agent->SetEnabled(true);
    for (;;) {
        // When the list is used up, Init starts the sequence of the next stage, so this one must
        // return at once.
        if (waypointIndex >= int(ListWaypoints.size())) {
            Init(_indexCurrentStage + 1);
            co_return;
        }
        // Off the mesh no path can be set, so it looks again after a wait. Both ways round the
        // loop wait at least once, which keeps it from blocking the frame.
        if (!agent->IsOnMesh()) {
            co_await WaitUtils::Wait0Sec;
            continue;
        }
        const Vec3 waypoint = ListWaypoints[std::size_t(waypointIndex)]->Position();
        _targetMove = NavMesh::SamplePosition(waypoint, kWaypointSearch).value_or(waypoint);
        agent->SetDestination(_targetMove);
        co_await WaitUtils::Wait0Sec;
        while (agent->IsEnabled() && agent->RemainingDistance() > kArrived) co_await WaitUtils::Wait0Sec;
        // The wait also ends when the agent is switched off or its path stops short. The index
        // moves on only within 0.5 of the target: 0.3 away goes to the next waypoint, 0.8 away
        // tries the same one again.
        if (agent->IsEnabled() && Distance(Position(), _targetMove) <= kWaypointReach) ++waypointIndex;
    }
}

void SkyvaultAiEnemy::OnUpdate() {
    if (_stateMachine && _stateMachine->currentState) _stateMachine->currentState->Update();
}

void SkyvaultAiEnemy::OnPhysicsStep() {
    if (_stateMachine && _stateMachine->currentState) _stateMachine->currentState->PhysicsUpdate();
}

void SkyvaultAiEnemy::OnCollisionEnter(const Collision& collision) {
    if (!_stateMachine) return;
    // The state hears of the contact first, so a run can turn into a climb before the agent is
    // switched below. A kill contact returns before that switch.
    if (_stateMachine->currentState) _stateMachine->currentState->OnCollisionEnter(collision);
    if (collision.HasTag(Tag::Kill)) return SetDie();
    if (IsDie || !agent) return;
    agent->SetEnabled(!collision.HasTag(Tag::Ladder));
}

void SkyvaultAiEnemy::OnCollisionExit(const Collision& collision) {
    if (_stateMachine && _stateMachine->currentState) _stateMachine->currentState->OnCollisionExit(collision);
}

void SkyvaultAiEnemy::OnTriggerEnter(Collider& other) {
    if (_stateMachine && other.HasTag(Tag::Kill) && !IsDie) SetDie();
}

// OnEnable only sets the name, so an enemy that is enabled again stands until a movement sequence
// is started for it.
void SkyvaultAiEnemy::OnDisable() {
    StopFindPath();
    StopSequences();
}
