#pragma once

#include "engine/scene/SceneObject.h"

/// Where a picture of the world is taken from, and through what lens.
struct View {
    Vec3 position;
    Quat rotation;
    /// From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    /// Above 0 the view is orthographic, and this is half its height in metres.
    float orthographicSize = 0;
    float nearClip = 0.15f;
    float farClip = 500;
    LayerMask cullingMask = kAllLayers;
    /// The size of the picture.
    Vec2 pixels{1, 1};

    Vec3 Forward() const { return rotation * kForward; }
    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    bool IsOrthographic() const { return orthographicSize > 0; }
    /// What a face must be turned to if it is to be seen: a point, or (with w = 0) a direction.
    Vec4 Eye() const { return IsOrthographic() ? Vec4{-Forward(), 0} : Vec4{position, 1}; }
    /// Half the width and height, in metres, of what is seen that far ahead.
    Vec2 HalfSizeAt(float depth) const;
    /// From the world to the driver's clip space.
    Mat4 ViewProjection() const;
};
