#include "playtest/GameState.h"

#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "playtest/Json.h"

namespace {

Json Music() {
    const std::optional<MusicType> tune =
        AudioManager::Instance ? AudioManager::Instance->CurrentMusic() : std::nullopt;
    return tune && AudioManager::Instance->IsMusicOn() ? Json(EnumName(*tune)) : Json();
}

} // namespace

void AddGameState(Json& answer) {
    const PlayerProfile* profile = GameManager::Instance ? &Game::Profile() : nullptr;
    answer.Set("gold", profile ? Json(profile->Gold) : Json())
        .Set("cups", profile ? Json(profile->CupPoint) : Json())
        .Set("music", Music());
}
