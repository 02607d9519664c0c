/*
 * Works out what a view shows at a given depth and the left-handed matrix, with depths from -1 to
 * 1, that takes world points to clip space.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

Vec2 View::HalfSizeAt(float depth) const {
    const float halfHeight = IsOrthographic() ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * pixels.x / pixels.y, halfHeight};
}

Mat4 View::ViewProjection() const {
    const Vec2 half = HalfSizeAt(nearClip);
    const Mat4 projection =
        IsOrthographic() ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                         : glm::perspectiveLH_NO(glm::radians(fieldOfView), pixels.x / pixels.y, nearClip, farClip);
    // Read from right to left: the position is taken away first, then the rotation undone.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}
