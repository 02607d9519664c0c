/*
 * Runs a hiding bot as a small state machine. The host owns one object per state, forwards updates
 * and contacts to the current one, and switches between them in ChangeState. Idle waits for the
 * hiding to start, then the bot walks to a random spot, changes its disguise, waits, and walks
 * again. A hammer's touch leads from any of these to the captured state, which lasts until the bot
 * is enabled anew. The round's listHidder decides who can still be captured.
 */
#include "modes/hide_and_seek/BotHidderState.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/data/AnimatorParameters.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/hide_and_seek/BotSeekerState.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HideAndSeekController.h"
#include "modes/hide_and_seek/ui/HidderMoveUi.h"
#include "modes/hide_and_seek/ui/SeekerMoveUi.h"

namespace {

// Null while there is no controller or no map, so callers test the result.
HASMapSetUp* Round() {
    HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    return controller ? controller->mapSetUp.Get() : nullptr;
}

// An agent that was just enabled may not stand on the mesh yet; the states then simply try again
// on the next update.
bool AgentReady(NavAgent& agent) { return agent.IsLive() && agent.IsOnMesh(); }

} // namespace

// States

void BotHidderIdle::OnEnter() {
    botHidderState.smoker->SetActive(false);
    // Draws the first disguise without entering that state. It relies on CheckObject having filled
    // objRandom, which OnEnable does before it enters idle.
    botHidderState.botHidderChangeModel->RandomModel();
}

void BotHidderIdle::OnUpdate() {
    const HASMapSetUp* round = Round();
    if (!round) return;
    // Hiders set off when the hiding starts; a bot that joins later sets off at once.
    const bool isHiding =
        round->hideAndSeekState == HideAndSeekState::Wait || round->hideAndSeekState == HideAndSeekState::StartGame;
    if (!isHiding) return;
    NavAgent& agent = *botHidderState.navMeshAgent;
    // PlaceAt and the captured state switch the agent off, so it has to be switched on before the
    // bot can walk.
    agent.SetEnabled(true);
    if (AgentReady(agent)) botHidderState.ChangeState(*botHidderState.botHidderMove);
}

void BotHidderMove::SetCurrentTarget() {
    const HASMapSetUp* round = Round();
    if (!round || round->listBotMove.empty()) {
        // Without a target the move state stands still.
        botHidderState.currentTarget = {};
        return;
    }
    botHidderState.currentTarget = Random::Pick(round->listBotMove);
}

void BotHidderMove::OnUpdate() {
    NavAgent& agent = *botHidderState.navMeshAgent;
    const Ref<SceneObject>& target = botHidderState.currentTarget;
    if (!target || !AgentReady(agent)) return;
    // Set again on each update, so a target that moves is followed.
    agent.SetDestination(target->Position());
    const Vec3 gap = target->Position() - botHidderState.Position();
    // Height is left out of the distance: a gap of (3, 5, 4) counts as 5, so a spot's pivot may
    // lie above or below the bot.
    if (Length(Vec3{gap.x, 0, gap.z}) < rangeCheck) botHidderState.ChangeState(*botHidderState.botHidderChangeModel);
}

void BotHidderChangeModel::RandomModel() {
    std::vector<Ref<SceneObject>>& disguises = botHidderState.objRandom;
    if (disguises.empty()) return;
    const int chosen = Random::Range(0, int(disguises.size()));
    // Switches one on and the others off, so disguises never overlap. The draw may repeat the one
    // already worn.
    for (std::size_t i = 0; i < disguises.size(); ++i) disguises[i]->SetActive(int(i) == chosen);
}

void BotHidderChangeModel::OnEnter() {
    RandomModel();
    // Drops the rest of the path, so the bot stands still in its new disguise while it waits.
    botHidderState.navMeshAgent->ResetPath();
    botHidderState.ChangeState(*botHidderState.botHidderWait);
}

void BotHidderWait::OnUpdate() {
    time += Time::Delta();
    if (time < maxTime) return;
    // The state object is reused, so the clock returns to zero for the next wait.
    time = 0;
    botHidderState.ChangeState(*botHidderState.botHidderMove);
}

void BotHidderDie::OnEnter() {
    BotHidderState& bot = botHidderState;
    bot.effect->SetActive(true);
    // Once off this list, the bot ignores further hammer hits, as OnTriggerEnter looks it up
    // there.
    if (HASMapSetUp* round = Round()) std::erase(round->listHidder, Ref<SceneObject>(bot.Object()));
    bot.currentTarget = {};
    bot.navMeshAgent->SetEnabled(false);
    // The bot's own figure takes the place of the disguise, all of which are hidden below.
    bot.objPlayer->SetActive(true);
    bot.objStun->SetActive(true);
    for (const Ref<SceneObject>& disguise : bot.objRandom) disguise->SetActive(false);
    bot.anim = bot.Object().FindInChildren<Animator>();
    if (bot.anim) bot.anim->SetTrigger(AnimatorParameters::Stun);
    // Both delays count from the capture; the second does not wait for the first.
    bot.DelayedCall(BotHidderState::kSmokeSeconds, [&bot] { bot.smoker->SetActive(true); });
    bot.DelayedCall(BotHidderState::kEffectSeconds, [&bot] { bot.effect->SetActive(false); });
    Game::Ui().seekerMoveUi->UpdateText();
    Game::Ui().hidderMoveUi->UpdateText();
}

void BotHidderJump::OnEnter() { throw std::logic_error("BotHidderJump is not implemented"); }
void BotHidderJump::OnUpdate() { throw std::logic_error("BotHidderJump is not implemented"); }
void BotHidderJump::OnExit() { throw std::logic_error("BotHidderJump is not implemented"); }

// The host

void BotHidderState::OnCreate() {
    // Made once and kept across rounds. botHidder only points at one of these, and each state
    // refers back to this host.
    botHidderIdle = std::make_unique<BotHidderIdle>(*this);
    botHidderMove = std::make_unique<BotHidderMove>(*this, kRangeCheck);
    botHidderWait = std::make_unique<BotHidderWait>(*this, kMaxTime);
    botHidderChangeModel = std::make_unique<BotHidderChangeModel>(*this);
    botHidderDie = std::make_unique<BotHidderDie>(*this);
}

void BotHidderState::OnEnable() {
    // Taken from the pool for a new round: idle, and in the disguises of this round's map.
    CheckObject();
    objPlayer->SetActive(false);
    objStun->SetActive(false);
    effect->SetActive(false);
    // Cleared so that ChangeState does not call OnExit on the state left from the last round.
    botHidder = nullptr;
    ChangeState(*botHidderIdle);
}

void BotHidderState::PlaceAt(Vec3 position, float yaw) {
    // An enabled agent would hold the bot to its own position on the mesh. Idle switches it on
    // again.
    navMeshAgent->SetEnabled(false);
    Object().SetPose(position, Euler(0, yaw, 0));
}

void BotHidderState::ChangeState(BotHidder& state) {
    if (botHidder) botHidder->OnExit();
    // Set before OnEnter, because entering can itself change the state, as BotHidderChangeModel
    // does. Set afterwards, it would overwrite the newer state.
    botHidder = &state;
    botHidder->OnEnter();
}

void BotHidderState::CheckObject() {
    const HASMapSetUp* round = Round();
    // The map type serves as an index into objParentRandom. For type 2, parent 2 is shown, its
    // children become the disguises, and the other parents are hidden. Without a round, index 0 is
    // used.
    numberMap = round ? int(round->mapType) : 0;
    objRandom.clear();
    for (std::size_t i = 0; i < objParentRandom.size(); ++i) {
        objParentRandom[i]->SetActive(int(i) == numberMap);
        if (int(i) != numberMap) continue;
        for (SceneObject* disguise : objParentRandom[i]->Children()) objRandom.emplace_back(*disguise);
    }
}

void BotHidderState::OnUpdate() {
    if (botHidder) botHidder->OnUpdate();
}

void BotHidderState::OnTriggerEnter(Collider& other) {
    // The current state hears of every contact, before the hammer test.
    if (botHidder) botHidder->OnContact(other);
    if (!other.HasTag(Tag::Hammer)) return;
    HASMapSetUp* round = Round();
    if (!round) return Log::Error("mapSetUp is not initialized.");
    // A bot that is already captured, or was never listed for this round, is not captured again.
    if (std::ranges::find(round->listHidder, Ref<SceneObject>(Object())) == round->listHidder.end()) return;
    ShowCapture(other);
    ChangeState(*botHidderDie);
}

void BotHidderState::ShowCapture(const Collider& hammerCollider) {
    // A bot without a name is captured without an announcement.
    if (botName.empty()) return;
    const HammerType* hammerType = hammerCollider.Object().FindInParents<HammerType>();
    // A hammer with no HammerType above it counts as a bot's.
    const CharType hammer = hammerType ? hammerType->charType : CharType::bot;
    const BotSeekerState* swinger = hammerCollider.Object().FindInParents<BotSeekerState>();
    // Can be followed directly, since the caller has just reached the round through the same
    // controller.
    const HideAndSeekController& controller = *HideAndSeekController::Instance;
    // The bot that swung is named; without one, a seeker of the round.
    const auto drawnSeeker = [&controller, swinger]() -> std::string {
        if (swinger && !swinger->botName.empty()) return swinger->botName;
        // With no name to draw, the result is empty and the boards below stay unchanged.
        return controller.seekerNames.empty() ? "" : Random::Pick(controller.seekerNames);
    };
    UIManager& ui = Game::Ui();
    if (ui.seekerMoveUi->IsVisible()) {
        const std::string seeker = hammer == CharType::player ? "You" : drawnSeeker();
        if (!seeker.empty()) ui.seekerMoveUi->SetBoardName(botName, seeker);
    }
    // This board never says "You", even for the player's hammer; it shows the bot that swung or a
    // drawn name.
    if (ui.hidderMoveUi->IsVisible()) {
        const std::string seeker = drawnSeeker();
        if (!seeker.empty()) ui.hidderMoveUi->SetBoardName(botName, seeker);
    }
}
