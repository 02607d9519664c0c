#pragma once

#include "framework/core/EventManager.h"

/// Asks the Bike Master controller to take the bike away, and to bring a new one unless the mode is left.
struct BikeDieEvent : GameEvent {};
