/*
 * Carries one lava round from its reset to its end panel. Init and SetInfo put the player, the
 * panel and the flag isEnded back to their starting state, LoadGame spawns the bots and counts
 * down, and the countdown's callback enters StartGame, which frees the player and sets the lava
 * going. The round closes through EndGame, reached from the player's onBurnedOut or from the
 * lava's own timer, and isEnded lets just the first of them through.
 */
#include "modes/lava/LMGameController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/hub/LosePanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/lava/LMEnemyManager.h"
#include "modes/lava/Lava.h"
#include "modes/lava/ui/LMInGamePanel.h"

namespace LavaMode {

namespace {
LMInGamePanel& Panel() { return *Game::Ui().LmInGamePanel; }
} // namespace

void KillMapTweens(const SceneObject& mapObject) {
    const Scene* map = &mapObject.GetScene();
    Tween::KillOwnedBy([map](const Tracked& owner) {
        // An owner that is not a component casts to null and keeps its tween, as does a component
        // of another scene.
        const auto* component = dynamic_cast<const Component*>(&owner);
        return component && &component->Object().GetScene() == map;
    });
}

void LMGameController::Init() {
    GameBase::Init();
    SetInfo();
}

void LMGameController::OnEnable() {
    Game::Player().playerHealth->onBurnedOut.Connect(*this, [this] { EndGame(false); });
}

void LMGameController::OnDisable() {
    if (Player* player = Game::FindPlayer()) player->playerHealth->onBurnedOut.Disconnect(*this);
    GameBase::OnDisable();
}

void LMGameController::OnDestroy() {
    KillMapTweens(Object());
    if (Player* player = Game::FindPlayer()) player->playerHealth->StopAllRoutinesInlava();
}

void LMGameController::SetInfo() {
    GameBase::SetInfo();
    isEnded = false;
    KillMapTweens(Object());
    Game::Config().lightingDataCollection.SetLightingData(GameType);
    SetUpPlayer();
    Panel().ShowPanel();
    FollowPlayer::Instance->SetInfo();
    Game::Ui().ResetAllBooster();
}

void LMGameController::SetUpPlayer() {
    _player = GameController::Instance->player;
    Player& player = *_player;
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::LavaMode, player);
    player.rb->SetKinematic(true);
    player.PlaceAt(_startPlayerPoint->Position(), _startPlayerPoint->EulerAngles().y);
    player.rb->SetKinematic(false);
    player.SetInfo();
    player.ShowNamePlayer();
    player.playerHealth->ResetHealthBar();
    player.isCannotMove = true;
    PlayerAnimator& animator = *player.playerAnimator;
    animator.Moving(false);
    animator.Jump(false);
    animator.SetIDle();
}

void LMGameController::LoadGame() {
    GameBase::LoadGame();
    FollowPlayer::Instance->ResetCam(_startPlayerPoint->EulerAngles());
    StartSequence(_enemies->SpawnEnemy());
    Panel().CountDown("Game will start in", float(_timeReady), "seconds", [this] { StartGame(); });
}

void LMGameController::StartGame() {
    GameBase::StartGame();
    // If the round was ended before the countdown ran out, the player stays locked and the lava
    // stays down.
    if (isEnded) return;
    _player->isCannotMove = false;
    _lava->Rise(_timeLavaWaitForRise, _timeLavaRise);
    _enemies->EnemiesFindPath();
}

void LMGameController::EndGame(bool isWin) {
    if (std::exchange(isEnded, true)) return;
    Player& player = *_player;
    player.isCannotMove = true;
    player.playerAnimator->Fly(false);
    Panel().HideCountDown();
    Panel().Hide();
    _lava->Stop();
    // The base hears of a win only if hp is left as well: isWin true with hp 0 reports a loss, and
    // the code below then takes the losing way.
    GameBase::EndGame(isWin && player.playerConfig.hp > 0);
    _enemies->EnemyWin();
    if (player.playerConfig.hp > 0) {
        player.conFetti->Play();
        // The delay is kept in a member so that Pause can hold it and StopEndDelays can cancel it
        // before the panel opens.
        _tweenWin = DelayedCall(kEndPanelSeconds, [this] {
            _player->playerAnimator->SetIDle();
            Game::Ui().WinPanel->SetInfo(GameType::LavaMode, kWinGold);
        });
        return;
    }
    player.isDie = true;
    player.playerAnimator->Die();
    Game::PlaySfx(SoundName::SfxDie);
    _tweenLose = DelayedCall(kEndPanelSeconds, [] { Game::Ui().LosePanel->SetInfo(GameType::LavaMode); });
}

void LMGameController::Pause() {
    _player->playerHealth->IsPauseDrain = true;
    _tweenWin.Pause();
    _tweenLose.Pause();
    _lava->Pause();
}

void LMGameController::Resume() {
    _player->playerHealth->IsPauseDrain = false;
    Panel()._isPause = false;
    _tweenWin.Play();
    _tweenLose.Play();
    _lava->Resume();
}

void LMGameController::StopEndDelays() {
    _tweenWin.Kill();
    _tweenLose.Kill();
}

void LMGameController::ReloadCurrentScene() {
    // The old round's delays go first, since one left running would open its end panel over the
    // new round. Init then clears isEnded, without which the next EndGame would return at once.
    StopEndDelays();
    _enemies->DestroyAllEnemy();
    _lava->ResetToStart();
    Init();
    LoadGame();
}

} // namespace LavaMode
