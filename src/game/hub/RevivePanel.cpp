/*
 * Offers a revival, which ends in a rewarded ad, a refusal or the way home. ReviveButton starts a
 * sequence that brings the offer back after the ad, and OnRewarded stops that sequence, so the
 * offer returns only if no reward has come by then.
 */
#include "game/hub/RevivePanel.h"

#include "game/data/TrackingNames.h"
#include "game/hub/SettingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace {
/// Time for an ad to open, and for its reward to arrive after it has closed.
constexpr Wait kAdGrace{0.3f, Clock::Real};
} // namespace

void RevivePanel::SetInfo(GameType type) {
    gameType = type;
    if (Game::Type() == GameType::None) return;
    Game::PlaySfx(SoundName::SfxLose);
    Offer();
}

void RevivePanel::Offer() {
    Show();
    AdManager::Instance->Show(AdsType::MREC, {}, "revive");
}

void RevivePanel::ReviveButton() {
    Close();
    // Started before the ad is requested, so that even a reward that comes at once finds the
    // sequence to stop.
    secondOffer = StartSequence(OfferAgainAfterAd());
    AdManager::Instance->Show(AdsType::Rewarded, {*this, [this] { OnRewarded(); }}, "");
}

Sequence RevivePanel::OfferAgainAfterAd() {
    // Without this pause, the next wait could end before the ad has opened, while isShowingAds is
    // still false.
    co_await kAdGrace;
    co_await Until([] { return !AdManager::Instance->isShowingAds; });
    co_await kAdGrace;
    // The player may have left the mode in the meantime, and then there is nobody to revive.
    if (Game::Type() == gameType) Offer();
}

void RevivePanel::OnRewarded() {
    secondOffer.Stop();
    Modes::Of(gameType).OnRevive();
    TrackingManager::TrackEvent(TrackingEvent::REVIVE, TrackingParamater::LEVEL,
                                std::to_string(Game::Profile().GetLevel(gameType)));
}

void RevivePanel::NoThankButton() {
    Modes::Of(gameType).OnReviveDeclined();
    Close();
}

void RevivePanel::SettingButton() {
    Close();
    Game::Ui().SettingPanel->OnHome();
}

void RevivePanel::Dismiss() {
    secondOffer.Stop();
    Hide();
}

void RevivePanel::Close() {
    Game::PlaySfx(SoundName::SfxClickButton);
    Hide();
    AdManager::Instance->Hide(AdsType::MREC);
}
