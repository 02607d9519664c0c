#pragma once

#include "engine/base/Math.h"

/// An upright rectangle, with y up.
struct Box2 {
    Vec2 min;
    Vec2 max;

    static Box2 Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point that lies `share` of the way from the lower left corner to the upper right one.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Box2 Grown(float margin) const { return {min - margin, max + margin}; }
    Box2 Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    /// What the two have in common.
    Box2 Within(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Box2&) const = default;
};
