/*
 * Moves a bot through idle, run, jump and climb to victory or death. The nav agent carries it on
 * the ground and over links, the rigidbody in hops and on ladders, so each state must set on Enter
 * which of the two is in charge. CurrentWaypoint is shared by all of them: RunState advances it
 * before it hands over to a jump or climb, so that the next run already aims further on.
 */
#include "modes/lava/LMEnemyStates.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "modes/lava/LMEnemy.h"

namespace LavaMode {

namespace {
constexpr float kClimbReach = 0.3f;
constexpr float kArrived = 0.1f;
/// A hop is taken only where the next waypoint is about as high as the bot.
constexpr float kHopRise = 1;
/// A hop this near the waypoint lands past it.
constexpr float kHopPast = 4;
// Seconds from the start of a run to its hop.
constexpr float kHopSoonest = 0.5f;
constexpr float kHopLatest = 1.5f;
} // namespace

// Exit of the old state runs before Enter of the new one, also when both are the same state. Only
// a pointer is kept, so the state must outlive its use here. A state that calls this from its own
// Update should return at once, since it is no longer current.
void StateMachine::ChangeState(IState& newState) {
    if (_currentState) _currentState->Exit();
    _currentState = &newState;
    _currentState->Enter();
}

void StateMachine::Update() {
    if (_currentState) _currentState->Update();
}
void StateMachine::PhysicsUpdate() {
    if (_currentState) _currentState->PhysicsUpdate();
}
void StateMachine::OnCollisionEnter(const Collision& collision) {
    if (_currentState) _currentState->OnCollisionEnter(collision);
}
void StateMachine::OnCollisionExit(const Collision& collision) {
    if (_currentState) _currentState->OnCollisionExit(collision);
}

LMEnemy& LMState::Enemy() const { return machine.Enemy; }

// Idle

void IdleState::Enter() {
    Enemy().Anim().SetIDle();
    // Speed left from a run would make IsMove true and send the bot straight back to running.
    if (Enemy().Agent().IsEnabled()) Enemy().Agent().SetVelocity({});
}

void IdleState::Update() {
    if (Enemy().IsMove()) machine.ChangeState(machine.runState);
}

void IdleState::OnCollisionEnter(const Collision& collision) {
    if (collision.HasTag(Tag::Ground)) Enemy().Agent().SetEnabled(true);
}

// Run

void RunState::Enter() {
    LMEnemy& enemy = Enemy();
    enemy.Rigi().SetKinematic(false);
    enemy.Anim().IsMove(true);
    ResumeRun();
    if (!enemy.IsInLava()) {
        // One hop is timed for each run. In lava none is, because the drain forces the jumps
        // there.
        _tweenJump = enemy.DelayedCall(Random::Range(kHopSoonest, kHopLatest), [this] { _isJump = true; });
    }
}

void RunState::Exit() {
    Enemy().Anim().IsMove(false);
    // A timer left alive would ask for a hop after the run has ended.
    _tweenJump.Kill();
    PauseRun();
    _isClimb = false;
}

void RunState::ResumeRun() {
    LMEnemy& enemy = Enemy();
    NavAgent& agent = enemy.Agent();
    agent.SetEnabled(true);
    agent.isStopped = false;
    if (const std::optional<Vec3> point = enemy.WaypointAt(enemy.CurrentWaypoint)) agent.SetDestination(*point);
}

void RunState::PauseRun() {
    NavAgent& agent = Enemy().Agent();
    // On a link the agent must keep going, since JumpState waits for it to finish the crossing.
    if (!agent.IsOnLink()) agent.isStopped = true;
}

void RunState::Update() {
    LMEnemy& enemy = Enemy();
    if (enemy.Info().HP < 0) return;
    NavAgent& agent = enemy.Agent();
    const float toDestination = enemy.DistanceToDestination();
    if (toDestination <= kClimbReach && _isClimb) {
        _isClimb = false;
        // The foot of the ladder counts as reached, so the run after the climb heads for the
        // waypoint above.
        ++enemy.CurrentWaypoint;
        machine.ChangeState(machine.climbState);
        return;
    }
    if (agent.IsOnLink()) {
        ++enemy.CurrentWaypoint;
        machine.ChangeState(machine.jumpState);
        return;
    }
    // This is the height of the waypoint after the one being run to; past the end of the path it
    // is 0. A bot at 2 m hops if that waypoint is at 2.6 m, but not at 3.5 m.
    const float next = enemy.WaypointAt(enemy.CurrentWaypoint + 1).value_or(Vec3{}).y;
    if (_isJump && !_isClimb && std::abs(enemy.Position().y - next) < kHopRise) {
        _isJump = false;
        // With 3 m to go the waypoint counts as passed, so the bot does not turn back after
        // landing; with 5 m to go it stays the target.
        if (toDestination < kHopPast) ++enemy.CurrentWaypoint;
        machine.ChangeState(machine.jumpState);
        return;
    }
    if (toDestination <= kArrived && !agent.IsPathPending()) NextWaypoint();
}

void RunState::NextWaypoint() {
    LMEnemy& enemy = Enemy();
    // On a path of five, leaving waypoint 4 makes the index 5, WaypointAt gives nothing and the
    // bot goes idle.
    ++enemy.CurrentWaypoint;
    if (const std::optional<Vec3> point = enemy.WaypointAt(enemy.CurrentWaypoint)) {
        enemy.Agent().SetDestination(*point);
    } else {
        machine.ChangeState(machine.idleState);
    }
}

void RunState::OnCollisionEnter(const Collision& collision) {
    if (collision.HasTag(Tag::Ladder)) _isClimb = true;
}

void RunState::OnCollisionExit(const Collision& collision) {
    if (collision.HasTag(Tag::Ladder)) _isClimb = false;
}

// Jump

void JumpState::Enter() {
    LMEnemy& enemy = Enemy();
    enemy.Rigi().SetKinematic(false);
    enemy.Anim().IsJump(true);
    // True from the start on a link, where the agent does the crossing and no push is needed;
    // false for a hop, which PhysicsUpdate has yet to launch.
    _isJump = enemy.Agent().IsOnLink();
    // Exit doubles it again: 4 becomes 2 and then 4. A burn in mid-jump re-enters this state, and
    // as Exit runs first the speed does not shrink from burn to burn.
    enemy.Agent().speed /= 2;
}

void JumpState::Exit() {
    LMEnemy& enemy = Enemy();
    enemy.Agent().SetEnabled(true);
    enemy.Anim().IsJump(false);
    enemy.Agent().speed *= 2;
    _isFinishJump = false;
}

// A hop is launched on the first step and then waits for a collision to end it. A link crossing is
// waited out, and the first step off the link goes to idle, which returns to running once the
// agent moves.
void JumpState::PhysicsUpdate() {
    LMEnemy& enemy = Enemy();
    NavAgent& agent = enemy.Agent();
    if (agent.IsOnLink()) return;
    if (!_isJump) {
        // The run's velocity is read before the agent is switched off, so the hop keeps its
        // forward speed.
        const Vec3 run = agent.Velocity();
        agent.SetEnabled(false);
        // The launch speed that rises to JumpForce metres is the root of 2 * height * gravity: for
        // 1 m at 9.81 it is about 4.4 m/s.
        const float lift = std::sqrt(2 * enemy.Info().JumpForce * std::abs(Physics::Gravity().y));
        enemy.Rigi().velocity = {run.x, lift, run.z};
        _isJump = _isFinishJump = true;
    } else if (!_isFinishJump) {
        machine.ChangeState(machine.idleState);
    }
}

void JumpState::OnCollisionEnter(const Collision& collision) {
    // Contacts before the launch belong to the ground the bot is leaving and must not end the hop.
    if (!_isJump) return;
    if (collision.HasTag(Tag::Ladder)) {
        machine.ChangeState(machine.climbState);
    } else if (!Enemy().Agent().IsOnLink()) {
        machine.ChangeState(machine.runState);
    }
}

// Climb

void ClimbState::Enter() {
    LMEnemy& enemy = Enemy();
    _isClimbing = true;
    enemy.Anim().Climb(true);
    // With the agent off, the velocity set in each physics step alone moves the bot.
    enemy.Agent().SetEnabled(false);
    enemy.Rigi().SetKinematic(false);
    enemy.Rigi().velocity = {};
}

void ClimbState::Exit() {
    LMEnemy& enemy = Enemy();
    _isClimbing = false;
    enemy.Anim().Climb(false);
    enemy.Rigi().velocity = {};
    // The body stays kinematic after a climb until the next state that needs it, such as RunState,
    // sets it free on Enter.
    enemy.Rigi().SetKinematic(true);
}

void ClimbState::PhysicsUpdate() {
    // Set anew each step, so gravity cannot slow the climb.
    if (_isClimbing) Enemy().Rigi().velocity = {0, Enemy().Info().ClimbSpeed, 0};
}

void ClimbState::OnCollisionExit(const Collision& collision) {
    // Losing touch with the ladder is what ends a climb; no height is checked.
    if (_isClimbing && collision.HasTag(Tag::Ladder)) machine.ChangeState(machine.runState);
}

// The ends

void VictoryState::Enter() {
    LMEnemy& enemy = Enemy();
    enemy.Agent().SetEnabled(true);
    enemy.Rigi().SetKinematic(false);
    enemy.Anim().Win();
}

void DeathState::Enter() {
    LMEnemy& enemy = Enemy();
    enemy.Agent().SetEnabled(false);
    enemy.Rigi().SetKinematic(true);
    enemy.Anim().Die();
    // The flag is set before the bot goes back, so entering this state again cannot return it
    // twice. ResetForRound clears it when the bot is next taken.
    if (std::exchange(enemy.isReturned, true)) return;
    Game::Pool().DestroyEnemy(enemy.Object());
}

} // namespace LavaMode
