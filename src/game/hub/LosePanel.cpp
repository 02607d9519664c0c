/*
 * Opens on a loss, reports it a second later from a sequence, and passes the player's choice on to
 * the mode. Both buttons find that mode through the stored gameType, so SetInfo has to come before
 * them.
 */
#include "game/hub/LosePanel.h"

#include "framework/core/WaitUtils.h"
#include "game/data/TrackingNames.h"
#include "game/hub/SettingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "services/ads/AdManager.h"

void LosePanel::SetInfo(GameType type) {
    gameType = type;
    if (Game::Type() == GameType::None) return;
    Game::PlaySfx(SoundName::SfxLose);
    btnSkip->SetActive(Modes::Of(type).OffersSkip());
    Show();
    onOpened();
    StartSequence(ReportLoss(type));
    AdManager::Instance->Show(AdsType::MREC, {}, "lose");
}

// Takes the type as a parameter, so a later SetInfo cannot change the mode that this loss is
// tracked under. Only the ad depends on the panel still being open; the tracking does not.
Sequence LosePanel::ReportLoss(GameType type) {
    co_await WaitUtils::Wait1Sec;
    // A player who has moved on by now is not interrupted.
    if (IsVisible()) AdManager::Instance->Show(AdsType::Interstitial, {}, "lose");
    Game::TrackLevel(TrackingEvent::LOSE_LEVEL, type);
}

void LosePanel::RetryButton() {
    Modes::Of(gameType).OnRetry();
    Close();
}

void LosePanel::SkipButton() {
    Modes::Of(gameType).OnSkip();
    Close();
}

void LosePanel::Close() {
    Game::PlaySfx(SoundName::SfxClickButton);
    Hide();
    AdManager::Instance->Hide(AdsType::MREC);
}

void LosePanel::SettingButton() {
    Game::PlaySfx(SoundName::SfxClickButton);
    Game::Ui().SettingPanel->OnHome();
    AdManager::Instance->Show(AdsType::Interstitial, {}, "GoHome");
}
