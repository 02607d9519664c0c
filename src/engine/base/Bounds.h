#pragma once

#include "engine/base/Math.h"

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// Larger by `margin` on every side.
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// All the room that it takes while it moves by `offset`.
    Bounds Swept(Vec3 offset) const { return {glm::min(min, min + offset), glm::max(max, max + offset)}; }
};
