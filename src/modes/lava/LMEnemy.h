// A racing bot of the lava round. It lives in the pool, so it outlives the map that it ran on; the map's
// LMEnemyManager takes it, gives it a path of waypoints and gives it back.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "modes/lava/LMConfig.h"
#include "modes/lava/LMEnemyStates.h"

class Animator;
class NavAgent;
class Rigidbody;
class Text;

namespace LavaMode {

/// The bot's animator, in the words of its states.
class EnemyAnim final : public Component {
public:
    void SetIDle();
    void IsMove(bool isMove);
    void IsJump(bool isJump);
    void Die();
    void Climb(bool isClimb);
    void Win();

    Ref<Animator> _anim;
};

class LMEnemy final : public Component {
public:
    static constexpr int kBurn = 10;
    static constexpr float kBurnSeconds = 0.2f;

    /// Takes the bot's tuning and a name; once, when the object is first made.
    void Initiate();
    /// Fresh for a new round: full health and standing, as a bot taken again from the pool must be.
    void ResetForRound();
    /// Its own copy of `path`, from the first waypoint.
    void SetPath(const std::vector<Ref<SceneObject>>& path);
    void FindPath();
    bool IsMove() const;
    float DistanceToDestination() const;
    void Death();
    void Win();
    bool IsDead() const { return isReturned; }

    EnemyInfo& Info() { return _info; }
    EnemyAnim& Anim() const { return *_anim; }
    NavAgent& Agent() const { return *_agent; }
    Rigidbody& Rigi() const { return *_rigi; }
    std::vector<Ref<SceneObject>>& Waypoints() { return _waypoints; }
    int CurrentWaypoint = 0;
    /// Its place among the bots that share its path, from 0: none of them walks or stands in another.
    int Lane = 0;
    bool IsInLava() const { return _isInLava; }
    LMEnemyStateMachine& Machine() const { return *_stateMachine; }
    /// The world position of waypoint `index`, if the path has it.
    std::optional<Vec3> WaypointAt(int index) const;

    Ref<EnemyAnim> _anim;
    Ref<NavAgent> _agent;
    Ref<Rigidbody> _rigi;
    Ref<Text> _txtName;

private:
    friend class DeathState;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    Sequence DrainHealthOverTime();

    EnemyInfo _info;
    std::vector<Ref<SceneObject>> _waypoints;
    bool _isInLava = false;
    /// Given back to the pool, and not to be given back again until it is taken.
    bool isReturned = false;
    std::unique_ptr<LMEnemyStateMachine> _stateMachine;
};

} // namespace LavaMode
