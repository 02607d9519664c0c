#pragma once

#include <array>
#include <glm/matrix.hpp>

#include "engine/base/Bounds.h"

/// The space that a view sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// It may also say yes to a box just outside a corner.
    bool Sees(const Bounds& box) const {
        const Vec3 center = box.Center(), half = box.Size() * 0.5f;
        for (const Vec4& plane : planes) {
            const Vec3 normal{plane};
            if (glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), half) < 0) return false;
        }
        return true;
    }

    /// Whether the whole box lies inside.
    bool Holds(const Bounds& box) const {
        const Vec3 center = box.Center(), half = box.Size() * 0.5f;
        for (const Vec4& plane : planes) {
            const Vec3 normal{plane};
            if (glm::dot(normal, center) + plane.w - glm::dot(glm::abs(normal), half) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};
