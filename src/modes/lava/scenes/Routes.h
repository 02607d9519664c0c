// The routes that the maps are made of, each starting near the middle and heading out along `yaw` before
// it turns left along the shore. Safe ones end above the lava's top; dead ends below it.
#pragma once

#include "modes/lava/scenes/MapKit.h"

namespace LavaMode {

/// Up a ladder onto a cliff, then over a bridge of planks.
void CliffAndBridge(LavaMap& map, Vec3 start, float yaw, float ladder = 4.6f);
/// Up a flight of stairs, then hop up blocks to the top.
void StairsAndHops(LavaMap& map, Vec3 start, float yaw, float rise = 0.9f);
/// Up a slope, then a ladder up a wall.
void RampAndLadder(LavaMap& map, Vec3 start, float yaw, float ladder = 3.2f);
/// Block after block, each a little higher.
void HopsUp(LavaMap& map, Vec3 start, float yaw);
/// Hops that stop short of the top.
void LowHops(LavaMap& map, Vec3 start, float yaw);
/// Stairs to a lookout that the lava covers.
void LowLookout(LavaMap& map, Vec3 start, float yaw);
/// A slope and a hop to a ledge under the lava's top.
void LowLedge(LavaMap& map, Vec3 start, float yaw);

} // namespace LavaMode
