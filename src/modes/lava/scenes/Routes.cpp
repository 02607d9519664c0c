/*
 * Builds the island's routes by chaining pieces onto the map, in the order in which they are met
 * from the start outwards. Four functions close with Safe and three with DeadEnd, called on the
 * map and not on the route, once the whole chain has been laid. The caller picks the start and
 * heading, and for three of the safe routes also a height that tunes the climb.
 */
#include "modes/lava/scenes/Routes.h"

namespace LavaMode {

namespace {
/// Turning left, so that the routes run round the island one after another.
constexpr float kAlongShore = -90;
const Vec3 kPlank{2.2f, 0.5f, 2.4f};
} // namespace

void CliffAndBridge(LavaMap& map, Vec3 start, float yaw, float ladder) {
    map.Route(start, yaw)
        .Walk(1)
        .Ladder(ladder)
        .Turn(kAlongShore)
        .Hops({.count = 3, .gap = 1.8f, .rise = 0, .size = kPlank});
    map.Safe(5);
}

void StairsAndHops(LavaMap& map, Vec3 start, float yaw, float rise) {
    map.Route(start, yaw)
        .Stairs(6)
        .Hops({.count = 1, .gap = 2, .rise = 0.8f})
        .Turn(kAlongShore)
        .Hops({.count = 2, .gap = 2, .rise = rise});
    map.Safe(4);
}

void RampAndLadder(LavaMap& map, Vec3 start, float yaw, float ladder) {
    map.Route(start, yaw).Ramp(5, 1.5f).Turn(kAlongShore).Walk(2).Ladder(ladder);
    map.Safe(5);
}

void HopsUp(LavaMap& map, Vec3 start, float yaw) {
    // Both legs share one block size, gap and rise, so the turn after the second hop does not
    // change the step: 2 hops out and 3 along the shore make 5 equal ones.
    const Vec3 block{3, 1, 2.6f};
    map.Route(start, yaw)
        .Hops({.count = 2, .gap = 1.8f, .rise = 0.85f, .size = block})
        .Turn(kAlongShore)
        .Hops({.count = 3, .gap = 1.8f, .rise = 0.85f, .size = block});
    map.Safe(4);
}

void LowHops(LavaMap& map, Vec3 start, float yaw) {
    map.Route(start, yaw).Hops({.count = 3, .gap = 2, .rise = 0.6f});
    map.DeadEnd();
}

void LowLookout(LavaMap& map, Vec3 start, float yaw) {
    map.Route(start, yaw).Stairs(5).Walk(2).Turn(kAlongShore).Hops({.count = 1, .gap = 2, .rise = 0.6f});
    map.DeadEnd();
}

void LowLedge(LavaMap& map, Vec3 start, float yaw) {
    map.Route(start, yaw).Ramp(4, 1.2f).Hops({.count = 2, .gap = 2, .rise = 0.5f});
    map.DeadEnd();
}

} // namespace LavaMode
