/*
 * Counts down on screen and then asks for an interstitial whose callback pays the reward. SetInfo
 * starts the sequence, and Dismiss ends it before the ad.
 */
#include "game/hub/AdsBreakPanel.h"

#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/manager/Game.h"
#include "services/ads/AdManager.h"

namespace {
constexpr int kWarningSeconds = 3;
}

void AdsBreakPanel::SetInfo(int reward) {
    Show();
    SetTextReward(reward);
    // A countdown left running would write to the same text and ask for a second ad.
    countdown.Stop();
    countdown = StartSequence(CountDown(reward));
}

void AdsBreakPanel::SetTextReward(int reward) {
    txtAdsBreakReward->text = fmt::format("<color=#568BEB>REWARD</color> <color=#FF8929>+{0}</color>", reward);
}

Sequence AdsBreakPanel::CountDown(int reward) {
    for (int seconds = kWarningSeconds; seconds > 0; --seconds) {
        txtAdsBreakTime->text = fmt::format("Ad in {0}", seconds);
        co_await WaitUtils::Wait1Sec;
    }
    // `reward` is copied into the callback, which may run after this sequence has ended.
    AdManager::Instance->Show(AdsType::Interstitial, {*this, [reward] { Game::Profile().AddGold(reward); }},
                              fmt::format("AdsBreak{}", EnumName(Game::Type())));
    Hide();
}

void AdsBreakPanel::Dismiss() {
    countdown.Stop();
    Hide();
}
