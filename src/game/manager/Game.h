// Short ways to what every rule needs. Each throws if its owner does not exist yet.
#pragma once

#include "engine/base/EnumNames.h"
#include "game/Forward.h"
#include "game/profiles/PlayerProfile.h"

namespace Game {

PlayerProfile& Profile();
GameConfig& Config();
::Pool& Pool();
UIManager& Ui();
/// The one character of all modes; it exists from the first home screen on.
::Player& Player();
/// Null before that.
::Player* FindPlayer();
/// The mode being played; None on the home screen.
GameType Type();

void PlaySfx(SoundName sound);
/// Sends an analytics event with the mode's name and its level.
void TrackLevel(const char* event, GameType type);

} // namespace Game
