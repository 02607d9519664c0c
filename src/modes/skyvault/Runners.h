// The ally runners that liven the course: taken from the pool at the player's checkpoint, they run on the
// navigation mesh to a checkpoint five further on, jumping its links, and go when they are stuck or touch a
// kill surface. The manager spawns them while the saved level is low enough.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "game/player/PlayerAnimator.h"

class NavAgent;

class SkyvaultEnemyManager final : public Component {
public:
    static constexpr int kCheckpointsAhead = 5;

    void RemoveAlly(AllyParkourRunner& runner);
    /// Removes every runner.
    void DestroyBot();

    float deltaTimeSpawnEnemy = 8;
    /// The highest saved level at which runners spawn.
    int maxLevel = 25;
    std::vector<Ref<AllyParkourRunner>> _allyParkourRunners;

private:
    void OnStart() override { StartSequence(Spawn()); }
    void OnDisable() override { DestroyBot(); }
    Sequence Spawn();
};

class AllyParkourRunner final : public Component {
public:
    /// Stuck: moved less than this between two looks, `kStuckSeconds` apart.
    static constexpr float kStuckDistance = 0.5f;
    static constexpr float kStuckSeconds = 2;

    /// A fresh agent, heading for `destination`.
    void SetInfo(SceneObject& destination);
    /// Back to the pool, unless it is one that stays.
    void DestroyAlly();
    /// Across the agent's link on a sine arc, over `jumpDuration`.
    void Jump(NavAgent& jumper);

    Ref<PlayerAnimator> _animator;
    Ref<SceneObject> target;
    Ref<NavAgent> agent;
    bool isDontDestroy = false;
    float jumpHeight = 2;
    float jumpDuration = 1;
    float jumpSpeed = 5;
    bool isJumping = false;
    float time = 0;
    Vec3 lastPosition{};

private:
    void OnUpdate() override;
    void JumpLink();
    Sequence ArcAcross(Vec3 start, Vec3 end);
};

/// A tool of the course's author: sends one runner along the checkpoints, a step further at each F1.
class MapEditorAgent final : public Component {
public:
    void RunAgentEditor(int id);

    Ref<AllyParkourRunner> allyParkourRunner;
    Ref<SceneObject> target;
    int indexCur = 5;

private:
    void OnUpdate() override;
};
