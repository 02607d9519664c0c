/*
 * Grows a box point by point and tests or transforms it, with an inverted box standing for
 * nothing.
 */
#pragma once

#include <limits>

#include "engine/base/Math.h"

/// The smallest upright box round something that is drawn. It starts empty.
struct Extent {
    // Inverted limits let the first point included replace both ends.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Extent& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Overlaps(const Extent& other) const {
        // Boxes that only touch overlap too.
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    /// The box round this one once it is transformed.
    Extent Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center{matrix * Vec4{Center(), 1}}, half = Size() * 0.5f;
        // Absolute values add up the furthest reach of the corners: a cube with halves of 1,
        // turned 45 degrees about y, reaches 0.71 + 0.71 = 1.41 along x.
        const Vec3 reach{glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z};
        return {center - reach, center + reach};
    }
};
