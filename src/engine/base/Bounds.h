#pragma once

#include <limits>

#include "engine/base/Math.h"

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    /// Holds nothing until something is included.
    static Bounds Empty() {
        return {Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// Larger by `margin` on every side.
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// All the room that it takes while it moves by `offset`.
    Bounds Swept(Vec3 offset) const { return {glm::min(min, min + offset), glm::max(max, max + offset)}; }

    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    /// The box round this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return Empty();
        const Vec3 center{matrix * Vec4{Center(), 1}}, half = Size() * 0.5f;
        const Vec3 reach{glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z};
        return {center - reach, center + reach};
    }
};
