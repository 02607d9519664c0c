// How the bots that share a path keep apart on it.
#pragma once

#include "engine/scene/Component.h"

namespace LavaMode {

/// On a waypoint where bots can walk side by side: `across` is the unit direction to the way's right,
/// `along` the way's own. Bots that share a path each take a place of their own about the waypoint, so
/// that none stands in another; a waypoint without it (the foot of a ladder) is passed one by one.
class WaypointLane final : public Component {
public:
    /// From one place to the next, side by side; wide enough for two bodies, narrow enough for a plank.
    static constexpr float kSpacing = 0.65f;
    /// Where a path begins and ends, on its widest floors, the places stand wider apart and also one
    /// behind another, so that the bots waiting there read as a group.
    static constexpr float kRestSpacing = 1.2f;
    static constexpr float kRankSpacing = 0.9f;
    static constexpr int kSideBySide = 3;

    Vec3 across{}, along{};

    /// Where the bot in place `lane` stands about `point`; ranks count only where bots wait (`isRest`).
    Vec3 Place(Vec3 point, int lane, bool isRest) const;
};

} // namespace LavaMode
