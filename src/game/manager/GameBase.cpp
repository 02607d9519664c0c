/*
 * Carries out the steps that GameBase shares between modes, as plain functions outside the
 * template, so its header needs none of the managers included here. Enter has to run first: it
 * records the type that StartLevel reads back through Game::Type, and it makes the player and the
 * camera rig that StartLevel and ShowWin use.
 */
#include "game/manager/GameBase.h"

#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/TrackingNames.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/player/Player.h"

namespace {

struct ModeMusic {
    GameType mode;
    MusicType music;
    float volume;
};

// Hide and Seek lets the current tune play on.
constexpr ModeMusic kModeMusic[] = {
    {GameType::Skyvault, MusicType::Skyvault, 0.5f},     {GameType::LavaMode, MusicType::Lava, 0.5f},
    {GameType::Ironward, MusicType::Ironward, 1},        {GameType::CraftHaven, MusicType::CraftHaven, 1},
    {GameType::ToiletWar, MusicType::ToiletWar, 0.5f},   {GameType::ColorRun, MusicType::ColorBlockRun, 1},
    {GameType::BikeMaster, MusicType::BikeMaster, 0.5f},
};

} // namespace

void ModeSteps::Enter(GameType type) {
    GameController::Instance->LoadGame(type);
    Game::Config().lightingDataCollection.SetLightingData(type);
    // A mode without a row matches nothing, so PlayMusic is not called for it. LavaMode, for
    // example, matches the second row and starts its tune at volume 0.5.
    for (const auto& [mode, music, volume] : kModeMusic) {
        if (mode == type) AudioManager::Instance->PlayMusic(music, volume, true);
    }
}

void ModeSteps::StartLevel() {
    FollowPlayer::Instance->ResetCam();
    Game::TrackLevel(TrackingEvent::PLAY_LEVEL, Game::Type());
}

void ModeSteps::ShowWin() {
    Game::Player().playerAnimator->OnWin();
    FollowPlayer::Instance->OnWin();
}

// GameBase calls this from OnDisable, so the progress made in a mode is written when its
// controller is switched off.
void ModeSteps::Save() { Game::Profile().Save(); }
