/*
 * Holds what a racing bot carries through a round: its health, its copy of the path and whether it
 * stands in lava. Movement is left to the state machine, which gets each update, physics step and
 * collision from here. Lava contact starts a drain that runs beside the states and pushes the bot
 * into a jump at each burn, until it leaves the lava or dies.
 */
#include "modes/lava/LMEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/data/AnimatorParameters.h"
#include "game/data/GameConfig.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "modes/lava/WaypointLane.h"

namespace LavaMode {

namespace AP = AnimatorParameters;

// Idle, death and win are triggers, fired once. Move, jump and ladder are switches, which a state
// sets on Enter and must clear on Exit.
void EnemyAnim::SetIDle() { _anim->SetTrigger(AP::IDLE); }
void EnemyAnim::IsMove(bool isMove) { _anim->SetBool(AP::IS_MOVE, isMove); }
void EnemyAnim::IsJump(bool isJump) { _anim->SetBool(AP::IS_JUMP, isJump); }
void EnemyAnim::Die() { _anim->SetTrigger(AP::DEAD); }
void EnemyAnim::Win() { _anim->SetTrigger(AP::WIN); }

void EnemyAnim::Climb(bool isClimb) {
    _anim->SetBool(AP::IS_LADDER, isClimb);
    _anim->SetFloat(AP::RUN__STATE, 1);
}

void LMEnemy::OnCreate() {
    Initiate();
    _stateMachine = std::make_unique<LMEnemyStateMachine>(*this);
}

void LMEnemy::Initiate() {
    _info = Game::Config().LMConfig->GetEnemyInfo();
    _agent->speed = _info.MovementSpeed;
    _txtName->text = Game::Config().GetRandomPlayerName();
}

void LMEnemy::ResetForRound() {
    _info = Game::Config().LMConfig->GetEnemyInfo();
    _agent->speed = _info.MovementSpeed;
    _isInLava = false;
    isReturned = false;
    // Ends a drain left over from the last round, which would otherwise burn the fresh health.
    StopSequences();
    _stateMachine->ChangeState(_stateMachine->idleState);
}

void LMEnemy::OnStart() {
    // A bot that ResetForRound or SetPath has already put into a state keeps it.
    if (!_stateMachine->CurrentState()) _stateMachine->ChangeState(_stateMachine->idleState);
}

void LMEnemy::SetPath(const std::vector<Ref<SceneObject>>& path) {
    _waypoints.clear();
    _waypoints = path;
    CurrentWaypoint = 0;
    _stateMachine->ChangeState(_stateMachine->idleState);
    _isInLava = false;
}

std::optional<Vec3> LMEnemy::WaypointAt(int index) const {
    // An index off either end, or a waypoint that is gone, gives nothing, which RunState takes as
    // the end of the path.
    if (index < 0 || index >= int(_waypoints.size()) || !_waypoints[std::size_t(index)]) return std::nullopt;
    const SceneObject& waypoint = *_waypoints[std::size_t(index)];
    const WaypointLane* lane = waypoint.Find<WaypointLane>();
    if (!lane) return waypoint.Position();
    // Where the bots of a path gather, at its ends, they also stand one behind another.
    const bool isRest = index == 0 || index + 1 == int(_waypoints.size());
    return lane->Place(waypoint.Position(), Lane, isRest);
}

void LMEnemy::FindPath() {
    if (const std::optional<Vec3> point = WaypointAt(CurrentWaypoint)) _agent->SetDestination(*point);
}

bool LMEnemy::IsMove() const {
    const Vec3 velocity = _agent->Velocity();
    // Compares squares and so needs no root: 1e-10 stands for a speed of 0.00001 m/s.
    return glm::dot(velocity, velocity) >= 1e-10f;
}

float LMEnemy::DistanceToDestination() const { return Distance(Position(), _agent->Destination()); }

void LMEnemy::Death() {
    // DeathState sets isReturned, so a second call before the bot is taken again does nothing.
    if (!isReturned) _stateMachine->ChangeState(_stateMachine->deathState);
}

void LMEnemy::Win() {
    if (_info.HP > 0 && !isReturned) _stateMachine->ChangeState(_stateMachine->victoryState);
}

void LMEnemy::OnUpdate() { _stateMachine->Update(); }
void LMEnemy::OnPhysicsStep() { _stateMachine->PhysicsUpdate(); }

void LMEnemy::OnCollisionEnter(const Collision& collision) {
    // While the flag is set, touching another lava collider starts no second drain.
    if (collision.HasTag(Tag::Lava) && _info.HP > 0 && !_isInLava) {
        _isInLava = true;
        StartSequence(DrainHealthOverTime());
    }
    _stateMachine->OnCollisionEnter(collision);
}

void LMEnemy::OnCollisionExit(const Collision& collision) {
    if (collision.HasTag(Tag::Lava)) _isInLava = false;
    _stateMachine->OnCollisionExit(collision);
}

// Each pass waits, then burns: 100 health at 10 every 0.2 s lasts ten burns, about 2 s.
Sequence LMEnemy::DrainHealthOverTime() {
    co_await NextFrame;
    _agent->SetEnabled(true);
    while (_info.HP > 0 && _isInLava) {
        co_await Wait{kBurnSeconds};
        _info.HP -= kBurn;
        _stateMachine->ChangeState(_stateMachine->jumpState);
        if (_info.HP <= 0) {
            Death();
            co_return;
        }
    }
}

} // namespace LavaMode
