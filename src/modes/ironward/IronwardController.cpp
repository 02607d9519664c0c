/*
 * Readies the shared player for the prison: weapon, camera, tuning and stored looks.
 * SetConfigPlayer dereferences the game controller and its player unchecked, so both must exist
 * before it runs.
 */
#include "modes/ironward/IronwardController.h"

#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneIndex.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/Shops.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/PrisonPopups.h"

void IronwardController::SetConfigPlayer() {
    Player& player = *GameController::Instance->player;
    player.playerHealth->ShowHealthBar(false);
    player.playerHealth->ShowYouTxt(false);
    // The weapons component must already be on the player; the prison's flow adds it in
    // EquipPlayer.
    player.playerWeapons->SetInfo();
    FollowPlayer::Instance->SetInfo();
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::Ironward, player);
    GameController::Instance->indexScene = SceneIndex::Ironward;
    player.deathsAtCurrentCheckpoint = 0;
    const Lockbreak_reskin::ButtonController& bar = *Game::Ui().buttonController;
    // Looks are put on only when both shops are there to supply them.
    if (bar.shopUi && bar.shopUiNew) Lockbreak_reskin::PutOnStoredLooks(*bar.shopUi, *bar.shopUiNew);
}

void IronwardController::OnStart() {
    SetConfigPlayer();
    Game::Ui().buttonController->ratingPanel->OnPrisonStart();
}

void IronwardController::OnAppQuit() { Game::Profile().IronwardProfile.Save(); }

void NormalModeController::OnStart() {
    // Asks for the tuning filed under GameType::None, and changes nothing without a player.
    if (player) Game::Config().playerConfigCollection.SetPlayerConfig(GameType::None, *player);
}
