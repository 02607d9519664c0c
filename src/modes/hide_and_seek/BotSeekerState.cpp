/*
 * Drives a seeker bot as a set of state objects that the host makes once and swaps through
 * ChangeState. Each frame the host updates the current state: idle waits for the round's
 * StartGame, and move roams, chases and picks swings and jumps. A swing or a jump has no update of
 * its own; a timer, a tween or an animation event brings it back to move, which alone checks
 * whether the round still runs. The states share the host's currentTarget, navigation agent and
 * animator, so what one leaves set, the next must undo.
 */
#include "modes/hide_and_seek/BotSeekerState.h"

#include <limits>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/particles/Trail.h"
#include "engine/ui/Text.h"
#include "game/data/AnimatorParameters.h"
#include "game/player/CharacterModel.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HideAndSeekController.h"

namespace {

using namespace AnimatorParameters;

// Null when there is no controller or it has no map set-up; callers take that as no round running.
HASMapSetUp* Round() {
    HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    return controller ? controller->mapSetUp.Get() : nullptr;
}

// Both must hold before a path is asked for: an enabled agent may still stand off the mesh.
bool AgentReady(NavAgent& agent) { return agent.IsLive() && agent.IsOnMesh(); }

} // namespace

// States

void BotSeekerIdle::OnEnter() {
    BotSeekerState& bot = botSeekerState;
    bot.currentTarget = {};
    bot.navmesh->SetEnabled(false);
    bot.HasBotState = HASBotState::idle;
    bot.anim->SetBool(IS_MOVE, false);
}

void BotSeekerIdle::OnUpdate() {
    const HASMapSetUp* round = Round();
    if (!round || round->hideAndSeekState != HideAndSeekState::StartGame) return;
    NavAgent& agent = *botSeekerState.navmesh;
    agent.SetEnabled(true);
    // While the agent is not yet on the mesh the bot stays idle, and the next frame tries again.
    if (AgentReady(agent)) botSeekerState.ChangeState(*botSeekerState.botSeekerMove);
}

void BotSeekerIdle::OnExit() { botSeekerState.anim->SetBool(IS_MOVE, true); }

void BotSeekerMove::OnEnter() {
    BotSeekerState& bot = botSeekerState;
    // A swing can be cut short before its event turns the trails off, so they are turned off on
    // the way back.
    bot.ActiveTrails(false);
    bot.HasBotState = HASBotState::move;
    // Enabled before SetRandomDestination, which gives up on an agent that is not ready; a jump
    // leaves it disabled.
    bot.navmesh->SetEnabled(true);
    bot.anim->SetBool(IS_MOVE, true);
    actionTimer = actionInterval;
    destinationUpdateTimer = destinationUpdateInterval;
    SetRandomDestination();
}

void BotSeekerMove::OnUpdate() {
    HASMapSetUp* round = Round();
    // Swings and jumps do not look at the round, so one that outlasts it returns here and goes
    // idle on the next update.
    if (!round || round->hideAndSeekState != HideAndSeekState::StartGame) {
        botSeekerState.ChangeState(*botSeekerState.botSeekerIdle);
        return;
    }
    if (round->listHidder.empty()) {
        round->hideAndSeekState = HideAndSeekState::SeekerWin;
        return;
    }
    // Remembered because CheckDistanceToTarget may replace the state in the middle of this update.
    BotSeeker* before = botSeekerState.botSeeker;
    if (AgentReady(*botSeekerState.navmesh)) {
        UpdateDestination();
        CheckDistanceToTarget();
    }
    // An attack chosen above is still this state's to replace, as the timer may.
    if (botSeekerState.botSeeker != before && botSeekerState.botSeeker != botSeekerState.botSeekerAttack.get()) return;
    UpdateActionTimer();
}

void BotSeekerMove::OnExit() { botSeekerState.anim->SetBool(IS_MOVE, false); }

void BotSeekerMove::SetRandomDestination() {
    const HASMapSetUp* round = Round();
    // With no points the old target and path stay as they are.
    if (!round || round->listBotMove.empty()) return;
    NavAgent& agent = *botSeekerState.navmesh;
    if (!AgentReady(agent)) {
        Log::Warning("The navigation agent is not active or not on the navigation mesh.");
        return;
    }
    const Ref<SceneObject>& point = Random::Pick(round->listBotMove);
    agent.SetDestination(point->Position());
    botSeekerState.currentTarget = point;
}

bool BotSeekerMove::IsChasing() const {
    const HASMapSetUp* round = Round();
    const Ref<SceneObject>& target = botSeekerState.currentTarget;
    // A hider taken off the list no longer counts, even while its object exists, so the next look
    // round picks a new point.
    return round && target && std::ranges::find(round->listHidder, target) != round->listHidder.end();
}

SceneObject* BotSeekerMove::FindNearestHidder() const {
    const HASMapSetUp* round = Round();
    if (!round) return nullptr;
    SceneObject* nearest = nullptr;
    // Starts at the detection range, so one comparison serves as both the limit and the best so
    // far. With a range of 5, hiders at 6, 4 and 3 leave 3 as the nearest, and one at exactly 5 is
    // not seen. The distance is a straight line; walls do not count.
    float shortest = detectRange;
    for (const Ref<SceneObject>& hider : round->listHidder) {
        if (!hider) continue;
        const float distance = Distance(hider->Position(), botSeekerState.Position());
        if (distance < shortest) {
            shortest = distance;
            nearest = hider.Get();
        }
    }
    return nearest;
}

void BotSeekerMove::UpdateDestination() {
    destinationUpdateTimer -= Time::Delta();
    if (destinationUpdateTimer > 0) return;
    if (SceneObject* hider = FindNearestHidder()) {
        botSeekerState.currentTarget = *hider;
        // The hider's position is taken now and renewed only at the next look, half a second later
        // by default, so the path trails a moving hider.
        botSeekerState.navmesh->SetDestination(hider->Position());
    } else if (!IsChasing()) {
        // A hider that got away is looked for where it was last seen; anything else, and a roaming seeker
        // picks a new point.
        SetRandomDestination();
    }
    destinationUpdateTimer = destinationUpdateInterval;
}

void BotSeekerMove::CheckDistanceToTarget() {
    const Ref<SceneObject>& target = botSeekerState.currentTarget;
    if (!target) return;
    NavAgent& agent = *botSeekerState.navmesh;
    const float distance = Distance(target->Position(), botSeekerState.Position());
    // The target may be a move point as well as a hider, and coming within range of either starts
    // a swing.
    if (distance <= attackRange) {
        botSeekerState.ChangeState(*botSeekerState.botSeekerAttack);
    } else if (distance <= agent.stoppingDistance && agent.RemainingDistance() <= agent.stoppingDistance) {
        SetRandomDestination();
    }
}

void BotSeekerMove::UpdateActionTimer() {
    actionTimer -= Time::Delta();
    if (actionTimer > 0) return;
    actionTimer = actionInterval;
    // The upper bound is excluded, so the draw is 0, 1 or 2: one action in three is a jump, the
    // others are swings.
    if (Random::Range(0, 3) == 0) {
        botSeekerState.ChangeState(*botSeekerState.botSeekerJump);
    } else {
        botSeekerState.ChangeState(*botSeekerState.botSeekerAttack);
    }
}

void BotSeekerAttack::OnEnter() {
    BotSeekerState& bot = botSeekerState;
    bot.HasBotState = HASBotState::find;
    bot.navmesh->ResetPath();
    bot.anim->SetLayerWeight(AnimatorLayer::Hammer, 1);
    bot.anim->SetTrigger(IS__ATTACK);
    // Ends the swing if the EndAttackBot event has not done so first. Whichever comes first
    // changes the state, and OnExit then kills this timer so that it cannot cut a later swing
    // short.
    backToMove = bot.DelayedCall(BotSeekerState::kSwingSeconds, [&bot] {
        if (bot.botSeeker == bot.botSeekerAttack.get()) bot.ChangeState(*bot.botSeekerMove);
    });
}

void BotSeekerAttack::OnExit() {
    backToMove.Kill();
    botSeekerState.anim->SetLayerWeight(AnimatorLayer::Hammer, 0);
    botSeekerState.UpdateHammer(false);
}

Vec3 BotSeekerJump::Landing(Vec3 from, Vec3 forward, float distance) {
    // The height is dropped so that a tilted bot still jumps the full distance along the ground.
    const Vec3 ahead = Normalized(Vec3{forward.x, 0, forward.z});
    const NavRayHit walk = NavMesh::Raycast(from, from + ahead * distance);
    // With a distance of 5 and the mesh ending 3 ahead, the walk stops at 3 and that point is
    // fitted to the mesh within 1 unit. If nothing is found there, the bot jumps on the spot.
    const std::optional<Vec3> onMesh = NavMesh::SamplePosition(walk.position, 1);
    return onMesh.value_or(from);
}

void BotSeekerJump::OnEnter() {
    BotSeekerState& bot = botSeekerState;
    if (hasJumped) {
        bot.ChangeState(*bot.botSeekerMove);
        return;
    }
    hasJumped = true;
    bot.HasBotState = HASBotState::jump;
    const Vec3 to = Landing(bot.Position(), bot.Object().Forward(), BotSeekerState::kJumpDistance);
    // The tween moves the bot through the air, so the agent must not steer it meanwhile.
    bot.navmesh->SetEnabled(false);
    bot.anim->SetBool(IS_JUMP, true);
    jump = bot.Tweens()
               .Jump(bot.Object(), to, BotSeekerState::kJumpHeight, 1, BotSeekerState::kJumpSeconds)
               .SetEase(Ease::Linear)
               .OnComplete([this, &bot] {
                   // Cleared before the state changes, or the next jump would be turned straight
                   // back to move.
                   hasJumped = false;
                   bot.ChangeState(*bot.botSeekerMove);
                   bot.navmesh->SetEnabled(true);
                   bot.anim->SetBool(IS_JUMP, false);
                   bot.anim->SetBool(IS_MOVE, true);
               });
}

void BotSeekerFind::OnEnter() { throw std::logic_error("BotSeekerFind is not implemented"); }
void BotSeekerFind::OnUpdate() { throw std::logic_error("BotSeekerFind is not implemented"); }
void BotSeekerFind::OnExit() { throw std::logic_error("BotSeekerFind is not implemented"); }

void BotSeekerWin::OnEnter() {
    botSeekerState.HasBotState = HASBotState::win;
    botSeekerState.anim->SetTrigger(WIN);
}

// The host

void BotSeekerState::OnCreate() {
    botSeekerIdle = std::make_unique<BotSeekerIdle>(*this);
    botSeekerMove =
        std::make_unique<BotSeekerMove>(*this, kActionInterval, kDestinationUpdateInterval, kDetectRange, kAttackRange);
    botSeekerAttack = std::make_unique<BotSeekerAttack>(*this);
    botSeekerJump = std::make_unique<BotSeekerJump>(*this);
    // Without a character model no event shows the swinging hammer, and the timer alone ends a
    // swing.
    if (CharacterModel* character = Object().FindInChildren<CharacterModel>(Search::All)) {
        AnimationEvent& events = *character->animationEvent;
        events.Connect("BotActiveTrail", *this, [this] { ActiveTrails(true); });
        events.Connect("BotDeactiveTrail", *this, [this] { ActiveTrails(false); });
        events.Connect("ActiveEffectHitBot", *this, [this] { effectHit->SetActive(true); });
        events.Connect("DeactiveEffectHitBot", *this, [this] { effectHit->SetActive(false); });
        events.Connect("StartAttackBot", *this, [this] { UpdateHammer(true); });
        events.Connect("ActiveHammerUse", *this, [this] { UpdateHammer(true); });
        events.Connect("DeactiveHammerUse", *this, [this] { UpdateHammer(false); });
        events.Connect("EndAttackBot", *this, [this] {
            UpdateHammer(false);
            anim->SetLayerWeight(AnimatorLayer::Hammer, 0);
            // The event may arrive after the swing was replaced, for instance by a jump, which
            // must not be broken off.
            if (botSeeker == botSeekerAttack.get()) ChangeState(*botSeekerMove);
        });
    }
}

void BotSeekerState::OnEnable() {
    // Taken from the pool for a new round: idle until the seeking starts.
    UpdateHammer(false);
    effectHit->SetActive(false);
    // Only a finished jump clears this flag, so one cut off by OnDisable needs it cleared here.
    botSeekerJump->hasJumped = false;
    // Forgotten first, so that ChangeState does not run OnExit for the state left from the last
    // round.
    botSeeker = nullptr;
    ChangeState(*botSeekerIdle);
}

void BotSeekerState::OnDisable() {
    botSeekerJump->jump.Kill();
    botSeekerAttack->backToMove.Kill();
}

void BotSeekerState::PlaceAt(Vec3 position, float yaw) {
    // Disabled before the move, so that the agent does not hold the bot to its old place on the
    // mesh.
    navmesh->SetEnabled(false);
    Object().SetPose(position, Euler(0, yaw, 0));
}

void BotSeekerState::ChangeState(BotSeeker& state) {
    if (botSeeker) botSeeker->OnExit();
    // Set before OnEnter, because a state may change again from within it, as a refused jump does;
    // the inner call then exits the right state. Passing the current state runs its OnExit and
    // OnEnter again.
    botSeeker = &state;
    botSeeker->OnEnter();
}

void BotSeekerState::UpdateHammer(bool isActive) {
    for (const Ref<SceneObject>& hammer : hammerUse) hammer->SetActive(isActive);
    for (const Ref<SceneObject>& hammer : hammerModel) hammer->SetActive(!isActive);
}

void BotSeekerState::SetName(std::string name) {
    botName = std::move(name);
    if (txtName) txtName->text = botName;
}

void BotSeekerState::ActiveTrails(bool isActive) {
    for (const Ref<Trail>& trail : Trails) trail->SetEnabled(isActive);
}

void BotSeekerState::OnUpdate() {
    if (botSeeker) botSeeker->OnUpdate();
}

void BotSeekerState::OnTriggerEnter(Collider& other) {
    if (botSeeker) botSeeker->OnContact(other);
}
