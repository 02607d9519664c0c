#include "modes/ironward/IronwardController.h"

#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneIndex.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/player/Player.h"
#include "modes/ironward/PlayerWeapons.h"

void IronwardController::SetConfigPlayer() {
    Player& player = *GameController::Instance->player;
    player.playerHealth->ShowHealthBar(false);
    player.playerHealth->ShowYouTxt(false);
    player.playerWeapons->SetInfo();
    FollowPlayer::Instance->SetInfo();
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::Ironward, player);
    GameController::Instance->indexScene = SceneIndex::Ironward;
    player.deathsAtCurrentCheckpoint = 0;
}

void IronwardController::OnAppQuit() { Game::Profile().IronwardProfile.Save(); }

void NormalModeController::OnStart() {
    if (player) Game::Config().playerConfigCollection.SetPlayerConfig(GameType::None, *player);
}
