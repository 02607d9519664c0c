/*
 * Sends ally runners along the course ahead of the player. The manager's loop places a pooled
 * runner at the checkpoint of the current level and gives it a later one as its target; the runner
 * then steers there with a navigation agent and crosses links by jumping. A runner leaves through
 * DestroyAlly, which takes it off the manager's list, drops its agent and returns it to the pool.
 * The author's tool at the end drives a single runner by the same SetInfo.
 */
#include "modes/skyvault/Runners.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/WaitUtils.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "game/player/PlayerAnimator.h"
#include "modes/skyvault/SkyvaultController.h"
#include "modes/skyvault/SkyvaultStageManager.h"

namespace {
constexpr float kJumpPower = 1.5f;
constexpr float kMovingSpeed = 0.1f;
} // namespace

// The manager

void SkyvaultEnemyManager::RemoveAlly(AllyParkourRunner& runner) {
    std::erase_if(_allyParkourRunners, [&](const Ref<AllyParkourRunner>& live) { return live.Get() == &runner; });
}

void SkyvaultEnemyManager::DestroyBot() {
    // Works on a copy, because DestroyAlly calls back into RemoveAlly, which erases from the live
    // list and would upset a loop over it.
    const std::vector<Ref<AllyParkourRunner>> runners = _allyParkourRunners;
    for (const Ref<AllyParkourRunner>& runner : runners) {
        if (runner) runner->DestroyAlly();
    }
    // Runners marked isDontDestroy ignore the call above and would otherwise stay listed.
    _allyParkourRunners.clear();
}

Sequence SkyvaultEnemyManager::Spawn() {
    _allyParkourRunners.clear();
    co_await WaitUtils::Wait1Sec;
    for (;;) {
        // Read anew on every turn, so that the spawn point follows the player's progress.
        const int level = Game::Profile().SkyvaultProfile.Level;
        const SkyvaultStageManager* stages = SkyvaultStageManager::Instance.Get();
        SkyvaultCheckpoint* from = stages && level <= maxLevel ? stages->GetCheckpoint(level) : nullptr;
        SkyvaultCheckpoint* to = from ? stages->GetCheckpoint(level + kCheckpointsAhead) : nullptr;
        // With no stage, a level past maxLevel or no checkpoint far enough ahead, this turn spawns
        // nothing, but the loop goes on and tries again after the wait.
        if (from && to) {
            AllyParkourRunner& runner = Game::Pool().InstantiateAllyParkourRunner();
            // Placed before SetInfo adds the agent, so that the agent starts out at the
            // checkpoint.
            runner.Object().SetPosition(from->GetPoint().Position());
            runner.SetInfo(to->GetPoint());
            _allyParkourRunners.emplace_back(runner);
        }
        co_await Wait{deltaTimeSpawnEnemy};
    }
}

// A runner

void AllyParkourRunner::SetInfo(SceneObject& destination) {
    time = 0;
    isJumping = false;
    // A pooled runner may still carry an agent; a fresh one brings no path or half-crossed link
    // from its last run.
    if (NavAgent* old = Object().Find<NavAgent>()) old->RemoveComponent();
    NavAgent& fresh = Object().Add<NavAgent>();
    fresh.baseOffset = 0;
    fresh.speed = 5;
    fresh.radius = 0.1f;
    fresh.height = 1;
    fresh.angularSpeed = 360;
    fresh.acceleration = 10;
    // The runner crosses links itself, so each crossing has to end with CompleteLink.
    fresh.autoTraverseLinks = false;
    agent = fresh;
    target = destination;
}

void AllyParkourRunner::DestroyAlly() {
    if (isDontDestroy) return;
    if (SkyvaultController* round = SkyvaultController::Instance.Get(); round && round->enemyManager) {
        round->enemyManager->RemoveAlly(*this);
    }
    if (agent) agent->RemoveComponent();
    // Empty references make OnUpdate return at once until SetInfo fills them again.
    agent = {};
    target = {};
    Game::Pool().DestroyAllyParkourRunner(Object());
}

void AllyParkourRunner::OnUpdate() {
    if (!agent || !target) return;
    agent->SetDestination(target->Position());
    if (_animator) _animator->Moving(Length(agent->Velocity()) > kMovingSpeed);
    // The flag keeps a jump that spans many frames from being started again in each of them.
    if (agent->IsOnLink() && !isJumping) JumpLink();
    time += Time::Delta();
    if (time <= kStuckSeconds) return;
    // Compares two samples taken more than kStuckSeconds apart, not two frames, so a short stop
    // does not count as being stuck.
    const bool isStuck = Distance(Position(), lastPosition) < kStuckDistance;
    lastPosition = Position();
    time = 0;
    // A runner in mid-jump is spared, since removing it would leave its tween moving a pooled
    // object.
    if (isStuck && !isJumping) DestroyAlly();
}

void AllyParkourRunner::JumpLink() {
    isJumping = true;
    const Vec3 end = agent->CurrentLink().end + kUp * agent->baseOffset;
    if (_animator) _animator->Jump(true);
    Tweens()
        .Jump(Object(), end, kJumpPower, 1, jumpSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this, end] {
            isJumping = false;
            // Puts the runner exactly on the link's end before the agent takes over again.
            Object().SetPosition(end);
            if (agent) agent->CompleteLink();
            if (_animator) _animator->Jump(false);
        });
}

void AllyParkourRunner::Jump(NavAgent& jumper) {
    if (!jumper.IsOnLink()) return;
    isJumping = true;
    StartSequence(ArcAcross(Position(), jumper.CurrentLink().end));
}

Sequence AllyParkourRunner::ArcAcross(Vec3 start, Vec3 end) {
    // With a jumpDuration of zero the loop is skipped, so the division never meets it, and the
    // link completes at once.
    for (float elapsed = 0; elapsed < jumpDuration; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / jumpDuration, 0.0f, 1.0f);
        // The sine adds nothing at the start and the full jumpHeight halfway: at t = 0.5 the
        // runner is over the middle of the line from start to end.
        Object().SetPosition(Lerp(start, end, t) + kUp * (jumpHeight * std::sin(t * kPi)));
        co_await WaitUtils::Wait0Sec;
    }
    if (agent) agent->CompleteLink();
    isJumping = false;
}

// The author's tool

void MapEditorAgent::RunAgentEditor(int id) {
    const SkyvaultStageManager* stages = SkyvaultStageManager::Instance.Get();
    if (!stages || !allyParkourRunner || !target) return;
    const auto& checkpoints = stages->Checkpoints();
    if (id < 0 || id >= int(checkpoints.size())) return;
    allyParkourRunner->Object().SetPosition(checkpoints[std::size_t(id)]->Position());
    // The target lies two checkpoints on, held to the last one: of 6 checkpoints, id 1 aims at 3,
    // and id 4 at 5.
    indexCur = std::min(id + 2, int(checkpoints.size()) - 1);
    target->SetPosition(checkpoints[std::size_t(indexCur)]->Position());
    allyParkourRunner->SetInfo(*target);
}

void MapEditorAgent::OnUpdate() {
    const SkyvaultStageManager* stages = SkyvaultStageManager::Instance.Get();
    if (!Input::WasKeyPressed(Key::F1) || !stages || !target) return;
    const auto& checkpoints = stages->Checkpoints();
    if (indexCur + 1 >= int(checkpoints.size())) return;
    ++indexCur;
    // Moving the target is enough, as the runner reads its position again on every update.
    target->SetPosition(checkpoints[std::size_t(indexCur)]->Position());
}
