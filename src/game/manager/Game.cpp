/*
 * Reaches through the managers' singletons and hands out references to what they own, so a caller
 * needs none of the manager headers included here. Nothing is cached: each call reads Instance
 * again, and so follows whatever the manager holds at that moment. TrackLevel builds on the same
 * access to add the profile's level to an event.
 */
#include "game/manager/Game.h"

#include "game/data/TrackingNames.h"
#include "game/manager/AudioManager.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "services/tracking/TrackingManager.h"

PlayerProfile& Game::Profile() { return *GameManager::Instance->PlayerProfile; }
GameConfig& Game::Config() { return *GameManager::Instance->GameConfig; }
Pool& Game::Pool() { return *GameManager::Instance->Pool; }
UIManager& Game::Ui() { return *UIManager::Instance; }
Player& Game::Player() { return *GameController::Instance->player; }
Player* Game::FindPlayer() { return GameController::Instance ? GameController::Instance->player.Get() : nullptr; }
GameType Game::Type() { return GameController::Instance->GameType; }

void Game::PlaySfx(SoundName sound) { AudioManager::Instance->PlaySfx(sound); }

// The event is compared as a string_view, by its text; two plain char pointers would be compared
// by address. The level is read at the time of the call, so a report sent after the profile has
// moved on would carry the new level.
void Game::TrackLevel(const char* event, GameType type) {
    const std::string game(EnumName(type)), level = std::to_string(Profile().GetLevel(type));
    // The two reports of a level's end name the level first.
    if (event == std::string_view(TrackingEvent::FINISH_LEVEL) ||
        event == std::string_view(TrackingEvent::LOSE_LEVEL)) {
        return TrackingManager::TrackEvent(event, TrackingParamater::LEVEL, level, TrackingParamater::GAME_TYPE, game);
    }
    TrackingManager::TrackEvent(event, TrackingParamater::GAME_TYPE, game, TrackingParamater::LEVEL, level);
}
