// Only engine/navigation includes this.
#pragma once

#include <span>

#include "engine/base/Math.h"

struct CrowdMember {
    Vec3 position, velocity;
    float radius, height;
};

/// Every agent as it was when the step began, seen by one of them.
struct Crowd {
    std::span<const CrowdMember> members;
    std::size_t self;

    /// How far to step aside for each metre walked at `velocity`, with `distanceLeft` to go. Nobody
    /// ever waits for another, so agents cannot jam: where there is no room they brush through.
    Vec3 Sidestep(Vec3 velocity, float distanceLeft) const;
};
