// Only engine/navigation includes this.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

class Collider;

/// One convex collider as the bake sees it, in the world.
struct NavSolid {
    struct Face {
        std::array<Vec3, 3> corners;
        /// The height of its outward unit normal: 1 for a level top.
        float upness;
    };

    NavSolid(const Collider& collider, bool isObstacle);

    std::vector<Face> faces;
    Vec3 low{INFINITY}, high{-INFINITY};
    bool isObstacle;
};
