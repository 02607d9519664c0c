/*
 * Shows the gold of a won level and hands it to the mode that was played. The flag isUnpaid joins
 * the steps: SetInfo raises it, and the plain or the doubled payout, whichever comes first, lowers
 * it and pays. Both then close the panel through Leave, which also takes down the leaderboard and
 * the ad that SetInfo put up.
 */
#include "game/hub/WinPanel.h"

#include "engine/ui/Text.h"
#include "game/data/TrackingNames.h"
#include "game/hub/RatingPanel.h"
#include "game/hub/SettingPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/GameManager.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "services/ads/AdManager.h"

namespace {
constexpr int kWinCups = 15;
}

void WinPanel::SetInfo(GameType type, int value) {
    // A win still waiting keeps its mode and amount, which a second call would overwrite.
    if (isUnpaid) return;
    gameType = type;
    if (Game::Type() == GameType::None) return;
    isUnpaid = true;
    Game::PlaySfx(SoundName::SfxWin);
    AmountGold = value;
    txtWinGold->text = fmt::format("+{0}", value);
    txtX2Reward->text = fmt::format("+{0}", 2 * value);
    AdManager::Instance->Show(AdsType::MREC, {}, "win");
    // If the rating popup comes up first, it is given this panel, and nothing is revealed here.
    if (!Game::Ui().RatingPanel->ShowInfo(gameType, this)) Reveal();
    Game::TrackLevel(TrackingEvent::FINISH_LEVEL, gameType);
}

void WinPanel::Reveal() {
    Show();
    Game::Ui().LeaderBoardPanel->HideBG();
    GameManager::Instance->AddCupFx(kWinCups);
}

void WinPanel::NoThankButton() {
    // Reads and lowers the flag in one step, so a second tap stops here.
    if (!std::exchange(isUnpaid, false)) return;
    Modes::Of(gameType).OnWinContinued(AmountGold, /*doubled=*/false);
    AdManager::Instance->Show(AdsType::Interstitial, {}, "win");
    Game::PlaySfx(SoundName::SfxClickButton);
    Leave();
}

void WinPanel::XRewardButton() {
    Game::PlaySfx(SoundName::SfxClickButton);
    // The win stays unpaid until the ad pays out, so the plain button still works if it does not.
    AdManager::Instance->Show(AdsType::Rewarded, {*this, [this] { AddingMoreGold(); }}, "reward_double");
}

void WinPanel::AddingMoreGold() {
    if (!std::exchange(isUnpaid, false)) return;
    // The mode gets the doubled sum along with the flag: 50 won arrives as 100.
    AmountGold *= 2;
    Modes::Of(gameType).OnWinContinued(AmountGold, /*doubled=*/true);
    Leave();
}

void WinPanel::Leave() {
    Hide();
    Game::Ui().LeaderBoardPanel->Hide();
    AdManager::Instance->Hide(AdsType::MREC);
}

void WinPanel::OnHome() {
    Game::PlaySfx(SoundName::SfxClickButton);
    Game::Ui().SettingPanel->OnHome();
    AdManager::Instance->Show(AdsType::Interstitial, {}, "GoHome");
}

void WinPanel::Dismiss() {
    isUnpaid = false;
    Hide();
}
