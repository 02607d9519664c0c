#include "game/hub/HomePanel.h"

#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/TrackingNames.h"
#include "game/hub/HomeOverlays.h"
#include "game/hub/RatingPanel.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/ShopPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "services/ads/AdManager.h"

namespace {
constexpr float kCardDrop = 100;
}

void HomePanel::SetInfo() {
    // On a first launch this also makes the player and the camera rig.
    GameController::Instance->LoadGame(GameType::None);
    FollowPlayer::Instance->ResetCam();
    for (ModeFlow* mode : Modes::All()) mode->OnHomeScreenShown();
    Game::Player().playerAnimator->SetBazoka(WeaponType::None);
    AudioManager::Instance->PlayMusic(MusicType::Home, 1, true);
    Game::Ui().IdleInterPanel->SetInfo();
    VerifyIos();
    Show();
    StartSequence(AnimateCards());
}

Sequence HomePanel::AnimateCards() {
    co_await WaitUtils::Wait0p03Sec;
    float delay = 0;
    for (const Ref<HomeItem>& card : _homeItems) {
        const HomeInfo& info = _homeInfos[card->_homeInfo.gameType];
        card->PrepareForAnimation();
        card->PlayAppearAnimation(delay += info.animationDelay, info.animationDuration);
    }
}

void HomePanel::VerifyIos() {
    buttonGroup->SetActive(!Game::Config().IsIos);
    shopButtonGroup->SetActive(!Game::Config().IsIos);
}

void HomePanel::OnShop() { Game::Ui().ShopPanel->SetInfo(); }
void HomePanel::OnSetting() { Game::Ui().SettingPanel->SetInfo(); }
void HomePanel::OnLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }

void HomeItem::OnSelect() {
    UIManager& ui = Game::Ui();
    // Two fingers can tap in one frame, before a popup that the first one opened lies over the cards or the
    // first card has taken the home screen away: a mode entered under the settings would be entered behind
    // the back of their home button, and two cards would load two modes.
    if (!_homePanel->IsVisible() || ui.SettingPanel->IsVisible() || ui.ShopPanel->IsVisible()) return;
    ui.RatingPanel->StopShowRate();
    Modes::Of(_homeInfo.gameType).OnSelect();
    ui.IdleInterPanel->Close();
    _homePanel->Hide();
    for (ModeFlow* mode : Modes::All()) mode->OnHomeScreenLeft();
    AdManager::Instance->Show(AdsType::Interstitial, {}, "home_item");
    Game::TrackLevel(TrackingEvent::GAME_SELECT, _homeInfo.gameType);
}

void HomeItem::CommingSoon() { Game::Ui().CommingSoonPanel->Show(); }

// Both go by the card's own place, so that an animation that was cut short leaves no card astray.
void HomeItem::PrepareForAnimation() {
    Tween::Kill(Object());
    Object().SetLocalPosition({Object().LocalPosition().x, restingY - kCardDrop, 0});
}

void HomeItem::PlayAppearAnimation(float delay, float duration) {
    Tweens().LocalMoveY(Object(), restingY, duration).SetDelay(delay).SetEase(Ease::OutBack);
}
