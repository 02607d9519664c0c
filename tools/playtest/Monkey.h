#pragma once

#include <set>

#include "game/data/GameEnums.h"

class Playtest;

/// Plays as a small child would, by the seed's own dice, and gives the modes that it found itself in. Afterwards
/// no finger is down, and the device and the ads are as they were.
std::set<GameType> RunMonkey(Playtest& game, float seconds);
