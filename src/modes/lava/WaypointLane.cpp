#include "modes/lava/WaypointLane.h"

namespace LavaMode {

Vec3 WaypointLane::Place(Vec3 point, int lane, bool isRest) const {
    // 0, right, left: the first bot of a path keeps to its middle.
    constexpr float kSides[kSideBySide] = {0, 1, -1};
    const int side = lane % kSideBySide;
    const int rank = isRest ? lane / kSideBySide : 0;
    const float spacing = isRest ? kRestSpacing : kSpacing;
    return point + across * (kSides[side] * spacing) - along * (float(rank) * kRankSpacing);
}

} // namespace LavaMode
