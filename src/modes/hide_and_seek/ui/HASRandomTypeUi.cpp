/*
 * Runs the role roulette and the result popups, the two ends of a round. SetInfo starts a sequence
 * that flips the two cards, then opens a short offer to change side and a timer that applies the
 * role. The active card is the source of truth: SetTypeForPlayer reads it to set the player's
 * type, side list and models, and HideInfo then opens the matching HUD and moves the round on to
 * spawning. The result popups show for a while and pass on to the win or lose panel. Timers are
 * kept in members so that they can be replaced or killed on the way out.
 */
#include "modes/hide_and_seek/ui/HASRandomTypeUi.h"

#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/hub/LosePanel.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HideAndSeekController.h"
#include "modes/hide_and_seek/ui/HASMoveUi.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace {

PlayerChangeModel& Disguise() { return *Game::Player().playerChangeModel; }
HASMapSetUp* Round() {
    HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    return controller ? controller->mapSetUp.Get() : nullptr;
}

constexpr Color kSeekerColor = Color::Hex(0xF72A0D);
constexpr Color kHiderColor = Color::Hex(0x06F84D);

} // namespace

void HASRandomTypeUi::SetInfo() {
    // Done before the check below, so the player's model is hidden even when a roulette is already
    // running.
    Disguise().modelPlayer->SetActive(false);
    if (isOn) return;
    btnChangeSide->SetActive(false);
    StartSequence(RandomType());
    UpdateValueType();
    isOn = true;
    Show();
}

Sequence HASRandomTypeUi::RandomType() {
    // The flips add up to 10 + 5 + 2 = 17, an odd number, so the card shown first is never the one
    // it stops on. A change to the counts that makes the sum even would reverse the odds.
    const bool hiderFirst = Random::Range(0, 100) < kHiderFirstPercent;
    imgHider->SetActive(hiderFirst);
    imgSeeker->SetActive(!hiderFirst);
    UpdateValueType();
    // The waits take 10 * 0.2 + 5 * 0.4 + 2 * 0.75 = 5.5 seconds in all, slowing with each stage.
    co_await ToggleActiveState(0.2f, 10);
    co_await ToggleActiveState(0.4f, 5);
    co_await ToggleActiveState(0.75f, 2);
    btnChangeSide->SetActive(true);
    hideOffer = DelayedCall(kOfferSeconds, [this] { btnChangeSide->SetActive(false); });
    // Opens the window in which the role may be applied or changed. It closes at the first
    // ApplyRole or at StopRoulette.
    isApplied = false;
    apply = DelayedCall(kApplySeconds, [this] { ApplyRole(); });
}

void HASRandomTypeUi::ApplyRole() {
    // Sets the flag and tests its old value in one step, so the role is applied once per roulette.
    if (std::exchange(isApplied, true)) return;
    apply.Kill();
    // Must come before HideInfo, which picks the HUD by the playerType set here.
    SetTypeForPlayer();
    HideInfo();
    if (HASMapSetUp* round = Round()) round->hideAndSeekState = HideAndSeekState::SpawnCharacter;
}

Sequence HASRandomTypeUi::ToggleActiveState(float wait, int iterations) {
    for (int i = 0; i < iterations; ++i) {
        co_await Wait{wait};
        const bool seeker = SeekerShown();
        imgSeeker->SetActive(!seeker);
        imgHider->SetActive(seeker);
        UpdateValueType();
    }
}

void HASRandomTypeUi::UpdateValueType() {
    const bool seeker = SeekerShown();
    txtType->text = seeker ? "Seeker" : "Hider";
    txtType->color = (seeker ? kSeekerColor : kHiderColor).WithAlpha(1);
}

void HASRandomTypeUi::SetTypeForPlayer() {
    PlayerChangeModel& disguise = Disguise();
    const bool seeker = SeekerShown();
    disguise.playerType = seeker ? HASPlayerType::seeker : HASPlayerType::hidder;
    currentMode = seeker ? imgSeeker : imgHider;
    if (HASMapSetUp* round = Round()) {
        const Ref<SceneObject> player(Game::Player().Object());
        // Removed from both lists before being added to one, because this runs twice when a side
        // is changed: once on the reward and again in ApplyRole. The player is thus counted once,
        // on the latest side.
        std::erase(round->listHidder, player);
        std::erase(round->listSeeker, player);
        (seeker ? round->listSeeker : round->listHidder).push_back(player);
    }
    disguise.modelPlayer->SetActive(seeker);
    disguise.modelMorph->SetActive(!seeker);
}

void HASRandomTypeUi::ChangeSide() {
    // The role is applied when the roulette's time is up, whatever the ad does: a skipped, failed or
    // unfilled ad answers nothing. Only a reward moves it, so that the new side is seen for a moment.
    hideOffer.Kill();
    btnChangeSide->SetActive(false);
    const auto rewarded = [this] {
        // The reward can arrive after the role was applied or the roulette stopped; it then
        // changes nothing.
        if (!isOn || isApplied) return;
        // Sets currentMode to the card shown, which ToggleCurrentMode needs, and the playerType
        // that is tracked as the side left. If the seeker was dealt, "seeker" is tracked, the
        // hider card appears, and ApplyRole reads that card 1.5 seconds later.
        SetTypeForPlayer();
        const HASPlayerType left = Disguise().playerType;
        ToggleCurrentMode();
        TrackingManager::TrackEvent("Reward change side: ", "Value: ", std::string(EnumName(left)));
        apply.Kill();
        apply = DelayedCall(kAfterAdSeconds, [this] { ApplyRole(); });
    };
    AdManager::Instance->ShowRewardedVideo({*this, rewarded}, {}, "change_side");
}

void HASRandomTypeUi::ToggleCurrentMode() {
    const bool seekerWasShown = currentMode == imgSeeker;
    imgSeeker->SetActive(!seekerWasShown);
    imgHider->SetActive(seekerWasShown);
    currentMode = seekerWasShown ? imgHider : imgSeeker;
    UpdateValueType();
}

void HASRandomTypeUi::HideInfo() {
    // The panel closes half a second after the HUD opens. Until then isOn stays true, so SetInfo
    // cannot start another roulette.
    close = DelayedCall(kHideSeconds, [this] {
        Game::Player().Object().SetActive(true);
        Hide();
        isOn = false;
    });
    UIManager& ui = Game::Ui();
    PlayerChangeModel& disguise = Disguise();
    if (disguise.playerType == HASPlayerType::hidder) {
        ui.hidderMoveUi->SetInfo();
    } else {
        ui.seekerMoveUi->SetInfo();
    }
    currentMode = {};
    if (HASMapSetUp* round = Round()) round->hideAndSeekState = HideAndSeekState::SpawnCharacter;
    if (disguise.playerType == HASPlayerType::hidder) {
        disguise.modelPlayer->SetActive(false);
        disguise.RandomObjMorph();
    }
}

// Ends the sequence and each timer, including a pending close. Setting isApplied and clearing isOn
// also turns away a reward that is still to come.
void HASRandomTypeUi::StopRoulette() {
    StopSequences();
    hideOffer.Kill();
    apply.Kill();
    close.Kill();
    isOn = false;
    isApplied = true;
    currentMode = {};
    btnChangeSide->SetActive(false);
    Hide();
}

void HASRandomTypeUi::OpenSetting() { Game::Ui().SettingPanel->SetInfo(); }

// Result popups

void HASResultUi::HideRoleHud() {
    UIManager& ui = Game::Ui();
    if (Disguise().playerType == HASPlayerType::hidder) {
        ui.hidderMoveUi->HideInfo();
    } else {
        ui.seekerMoveUi->HideInfo();
    }
}

void HASResultUi::SetInfo() {
    HideRoleHud();
    Show();
    closing = DelayedCall(kShowSeconds, [this] { Close(); });
    // The joystick stays off while the result shows; OpenEndPanel gives it back.
    HideAndSeekController::SetJoystick(false);
    AdManager::Instance->Show(AdsType::MREC, {}, "HidderWin");
}

void HASResultUi::Close() {
    closing.Kill();
    if (!IsVisible()) return;
    Hide();
    // The same member that held the show timer now holds the wait for the closing animation, so
    // Dismiss can cancel either stage.
    AdManager::Instance->Hide(AdsType::MREC);
    // The panel that follows springs up once this one has gone, so that their titles never cross.
    closing = DelayedCall(uiPanel->outAnimations.TotalDuration(), [this] { OpenEndPanel(); });
}

void HASResultUi::OpenEndPanel() {
    if (PlayerWon()) {
        Game::Ui().WinPanel->SetInfo(GameType::HideAndSeek, HideAndSeekController::kWinGold);
    } else {
        Game::Ui().LosePanel->SetInfo(GameType::HideAndSeek);
    }
    HideAndSeekController::SetJoystick(true);
}

void HASResultUi::Dismiss() {
    closing.Kill();
    if (IsVisible()) AdManager::Instance->Hide(AdsType::MREC);
    Hide();
}

bool SeekerWinUi::PlayerWon() const { return Disguise().playerType == HASPlayerType::seeker; }
// Any type other than seeker counts as a hider, matching the else branch of SetTypeForPlayer.
bool HidderWinUi::PlayerWon() const { return Disguise().playerType != HASPlayerType::seeker; }
