/*
 * Runs one visit to the course, with State deciding which events count. OnStart prepares the
 * player and the panels and starts the stage manager, which sets State to Playing once the player
 * is placed. KillPlayer and ReachFinish act only while Playing and leave that state at once, so
 * repeated contacts have no effect. Restart and PlayOn bring it back, and OnUpdate times the pause
 * between ads breaks.
 */
#include "modes/skyvault/SkyvaultController.h"

#include "engine/base/Time.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneIndex.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/Bars.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/skyvault/SkyvaultStageManager.h"
#include "modes/skyvault/ui/SkyvaultPanel.h"

// SetInfo must come first, because LoadGame leads to StartGame, which uses the player that SetInfo
// fetches.
void SkyvaultController::OnStart() {
    State = SVState::None;
    SetInfo();
    LoadGame();
}

void SkyvaultController::SetInfo() {
    GameController::Instance->indexScene = SceneIndex::Skyvault;
    player = GameController::Instance->player;
    FollowPlayer::Instance->SetInfo();
    CountDie = 0;
    SetConfigPlayer();
    Game::Ui().BarPanel->Show();
    Game::Ui().SkyvaultPanel->SetInfo();
    player->deathsAtCurrentCheckpoint = 0;
}

void SkyvaultController::LoadGame() {
    // The placing of the player waits a frame inside this sequence, so it happens after StartGame
    // below has set the player up.
    SkyvaultStageManager::Instance->DoStartUp();
    StartGame();
    GameBase::LoadGame();
}

void SkyvaultController::StartGame() {
    GameBase::StartGame();
    player->SetInfo();
    player->playerMove->useJoystick = true;
    player->playerHealth->ShowYouTxt(true);
}

void SkyvaultController::EndGame(bool isWin) {
    ++CountDie;
    GameBase::EndGame(isWin);
}

void SkyvaultController::PlayerDie() {
    player->isCannotMove = true;
    player->isDie = true;
    player->playerAnimator->Die();
    Game::PlaySfx(SoundName::SfxDie);
}

void SkyvaultController::Restart() {
    PlayOn();
    SkyvaultStageManager::Instance->SetPositionPlayer();
}

void SkyvaultController::PlayOn() {
    State = SVState::Playing;
    player->isCannotMove = player->isDie = false;
    player->playerMove->useJoystick = true;
    player->playerAnimator->SetWin(false);
    player->playerAnimator->SetIDle();
    player->virtuarCamWin->SetActive(false);
}

// A call during the pause is dropped, not queued. After a break, OnUpdate counts 30 seconds before
// the next call can open one.
void SkyvaultController::ShowBreakAds(int amount) {
    if (!isCanShowAds) return;
    Game::Ui().AdsBreakPanel->SetInfo(amount);
    isCanShowAds = false;
}

void SkyvaultController::SetConfigPlayer() {
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::Skyvault, *player);
}

bool SkyvaultController::KillPlayer() {
    if (State != SVState::Playing) return false;
    // Whatever else the body touches while it lies there changes nothing.
    State = SVState::Die;
    PlayerDie();
    // State stays Die through the delay, so further kills and the finish are refused until Restart
    // sets it to Playing.
    DelayedCall(kRestartSeconds, [this] {
        EndGame(false);
        Restart();
    });
    return true;
}

bool SkyvaultController::ReachFinish() {
    if (State != SVState::Playing) return false;
    State = SVState::None;
    // Speed, held direction and joystick are all cleared, or the player would run on behind the
    // win panel.
    player->rb->velocity = {};
    player->playerMove->ResetDirtoZero();
    player->playerMove->useJoystick = false;
    // The base is called directly because this class's own EndGame would add the win to CountDie.
    GameBase::EndGame(true);
    Game::Ui().WinPanel->SetInfo(GameType, kWinGold);
    return true;
}

void SkyvaultController::OnUpdate() {
    // The timer stands still while a break is allowed, so each pause is counted from the break
    // that was shown.
    if (isCanShowAds) return;
    reamingTimeShowAds += Time::Delta();
    if (reamingTimeShowAds < timeShowAds) return;
    reamingTimeShowAds = 0;
    isCanShowAds = true;
}

void SkyvaultController::OnDisable() {
    GameBase::OnDisable();
    // Nobody rides the course's platforms away with it.
    if (player && player->Object().Parent()) player->Object().SetParent(nullptr);
}
