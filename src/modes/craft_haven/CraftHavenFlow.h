#pragma once

#include <memory>

#include "game/manager/ModeFlow.h"

/// What the hub does with Craft Haven.
std::unique_ptr<ModeFlow> MakeCraftHavenFlow();
/// Undoes the visit: the car left, the traffic and the preview back, this visit's furniture stored, and
/// the town unloaded. The home button and the portals both leave through it.
void LeaveCraftHaven();
