/*
 * Opens the settings over a running mode, leads the way home, and drives the sound and music
 * switches. On the way home the mode undoes itself first, and ReturnHome then resets what the
 * modes share. A switch announces its state as an event and compares itself with AudioManager on
 * every update, so it also follows changes made elsewhere.
 */
#include "game/hub/SettingPanel.h"

#include "engine/base/Log.h"
#include "game/camera/FollowPlayer.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/HomePanel.h"
#include "game/hub/LosePanel.h"
#include "game/hub/RatingPanel.h"
#include "game/hub/RevivePanel.h"
#include "game/hub/WinPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "services/ads/AdManager.h"

namespace {
constexpr float kKnobSeconds = 0.1f;
}

void SettingPanel::SetInfo() {
    Game::PlaySfx(SoundName::SfxClickButton);
    Show();
    Modes::Of(Game::Type()).OnSettingsOpened();
    AdManager::Instance->Show(AdsType::MREC, {}, "Setting");
}

void SettingPanel::Close() {
    Game::PlaySfx(SoundName::SfxClickButton);
    Modes::Of(Game::Type()).OnSettingsClosed();
    Hide();
    AdManager::Instance->Hide(AdsType::MREC);
}

void SettingPanel::OnHome() {
    const GameController& state = *GameController::Instance;
    Log::Info("Index:{0}  Scene:{1}", state.indexScene, state.sceneString);
    Modes::Of(state.GameType).OnHome();
    ReturnHome();
}

void SettingPanel::ReturnHome() {
    // Whatever time scale the mode has left must not carry over to the home screen.
    Time::SetScale(1);

    Player& player = Game::Player();
    player.LeaveMode();
    player.playerHealth->ShowHealthBar(false);
    player.playerHealth->ShowYouTxt(false);
    player.playerBooster->RemoveAllBooster();

    FollowPlayer& rig = *FollowPlayer::Instance;
    rig.ResetP1();
    rig.SetInfo();

    UIManager& ui = Game::Ui();
    ui.HomePanel->SetInfo();
    ui.WinPanel->Dismiss();
    ui.LeaderBoardPanel->Hide();
    ui.LosePanel->Hide();
    // Hide alone would not be enough here: the revive panel may have an offer waiting behind an
    // ad, and the rating panel a running timer. Their Dismiss stops both.
    ui.RevivePanel->Dismiss();
    ui.AdsBreakPanel->Dismiss();
    ui.RatingPanel->Dismiss();
    rig.SetTarget(*player.pointLookAt);
    Hide();
    AdManager::Instance->Hide(AdsType::MREC);
}

// newState is an index into info, so info needs an entry for 0 and one for 1. The event is raised
// even if the state has not changed, as on start.
void BtnSwitchOnOff::SetInfo(int newState) {
    for (int i = 0; i < int(info.size()); ++i) {
        if (info[i].bg) info[i].bg->SetActive(i == newState);
        if (info[i].tx) info[i].tx->SetActive(i == newState);
    }
    rectHand->SetLocalPosition(info[newState].positionHand);
    state = newState;
    EventManager::Instance().Raise(SettingChangeEvent(_settingType, state));
}

// The state flips at once, but the looks and the event wait until the knob arrives, 0.1 seconds
// later. A press during the slide replaces it and sends the knob back.
void BtnSwitchOnOff::Switch() {
    state = state == 0 ? 1 : 0;
    slide.Kill();
    slide = Tweens().LocalMove(*rectHand, info[state].positionHand, kKnobSeconds);
    slide.SetEase(Ease::Linear).SetClock(Clock::Real).OnComplete([this] { SetInfo(state); });
}

// The audio's on and off become 1 and 0, matching the indices of info.
int BtnSwitchOnOff::HeardState() const {
    const AudioManager& audio = *AudioManager::Instance;
    return _settingType == SettingType::Sound ? audio.IsSfxOn() : audio.IsMusicOn();
}

// The prison has switches of its own for the same two channels.
void BtnSwitchOnOff::OnUpdate() {
    // During a slide, state is ahead of the audio, which hears of the change only at the end.
    // Comparing then would snap the knob back.
    if (!slide && state != HeardState()) SetInfo(HeardState());
}
