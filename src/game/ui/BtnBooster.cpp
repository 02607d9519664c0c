/*
 * Carries a booster from tap to end. A tap asks for a rewarded ad, and the reward sets the use
 * flag, raises the start event and starts the countdown. When the ring runs out, is reset or is
 * hidden, its signal comes back to the button, which clears the flag and raises the end event.
 */
#include "game/ui/BtnBooster.h"

#include "engine/ui/Image.h"
#include "game/data/TrackingNames.h"
#include "game/events/GameEvents.h"
#include "game/manager/Game.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace {
constexpr float kBoosterSeconds = 15;
constexpr float kToiletWarShieldSeconds = 25;
} // namespace

// An earlier countdown is stopped first: two at once would both take from timeRemaining, and the
// ring would run down twice as fast.
void TimeCD::SetInfo(float seconds) {
    StopSequences();
    countdownTime = timeRemaining = seconds;
    isRunning = true;
    img->fillAmount = 1;
    Object().SetActive(true);
    if (isCountDown) StartSequence(CountDown());
}

Sequence TimeCD::CountDown() {
    rewardIcon->SetActive(false);
    while (timeRemaining > 0) {
        timeRemaining -= Time::Delta();
        // With 6 of 15 seconds left the ring is 0.4 full.
        img->fillAmount = timeRemaining / countdownTime;
        co_await NextFrame;
    }
    Completed();
}

void TimeCD::Completed() {
    // Cleared before the object is hidden, or OnDisable would find it still running and complete
    // it again.
    isRunning = false;
    img->fillAmount = 1;
    rewardIcon->SetActive(true);
    Object().SetActive(false);
    completed();
}

void TimeCD::Reset() {
    Completed();
    img->fillAmount = 0;
}

// Hiding the HUD in mid-countdown ends the booster too, through the same signal.
void TimeCD::OnDisable() {
    if (isRunning) Reset();
}

void BtnBooster::OnCreate() {
    timeCountDown->completed.Connect(*this, [this] { OnCompleted(); });
}

void BtnBooster::OnUse() {
    Game::PlaySfx(SoundName::SfxClickButton);
    CheckBooster();
}

void BtnBooster::CheckBooster() {
    if (!use) AdManager::Instance->Show(AdsType::Rewarded, {*this, [this] { OnRewarded(); }}, "");
}

void BtnBooster::OnRewarded() {
    // A shield in ToiletWar lasts 25 seconds, anything else 15.
    const bool lastsLonger = BoosterType == BoosterType::shield && Game::Type() == GameType::ToiletWar;
    UseBoosterForTime(lastsLonger ? kToiletWarShieldSeconds : kBoosterSeconds);
    TrackingManager::TrackEvent(TrackingEvent::BOOSTER, TrackingParamater::GAME_TYPE,
                                std::string(EnumName(Game::Type())), TrackingParamater::BOOSTER_TYPE,
                                std::string(EnumName(BoosterType)));
}

// Called while the booster runs, it raises the start event again and begins the time anew.
void BtnBooster::UseBoosterForTime(float time) {
    use = true;
    EventManager::Instance().Raise(BoosterEvent(BoosterType, true));
    timeCountDown->SetInfo(time);
}

void BtnBooster::RepleaceRevive() {
    UseBoosterForTime(kBoosterSeconds);
    Game::TrackLevel(TrackingEvent::REVIVE, GameType::Ironward);
}

// A button that was not in use has nothing to end: ending it anyway would reset the tuning, health included.
void BtnBooster::OnCompleted() {
    if (std::exchange(use, false)) EventManager::Instance().Raise(BoosterEvent(BoosterType, false));
}
