/*
 * Writes the mode, the profile's figures, the music and the player into an answer. Each part first
 * checks that the object it reads exists, so it can be asked for while the game is still starting.
 */
#include "playtest/GameState.h"

#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/player/Player.h"
#include "playtest/Json.h"

namespace {

Json Music() {
    const std::optional<MusicType> tune =
        AudioManager::Instance ? AudioManager::Instance->CurrentMusic() : std::nullopt;
    // Music that is switched off gives null too, even if a tune is current.
    return tune && AudioManager::Instance->IsMusicOn() ? Json(EnumName(*tune)) : Json();
}

Json PlayerState() {
    const Player* player = Game::FindPlayer();
    if (!player) return {};
    return Json::Object()
        .Set("position", player->Position())
        .Set("active", player->Object().IsActive())
        .Set("dead", player->IsDie())
        .Set("frozen", player->isCannotMove);
}

} // namespace

void AddGameState(Json& answer) {
    const PlayerProfile* profile = GameManager::Instance ? &Game::Profile() : nullptr;
    // Before there is a GameController this is the name of None, not null.
    answer.Set("gameType", EnumName(GameController::Instance ? Game::Type() : GameType::None))
        .Set("gold", profile ? Json(profile->Gold) : Json())
        .Set("cups", profile ? Json(profile->CupPoint) : Json())
        .Set("music", Music())
        .Set("player", PlayerState());
}
