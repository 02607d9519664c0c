#pragma once

#include <array>

#include "engine/scene/Component.h"

/// Carries its object, which holds a Camera, round a target and keeps it looking there.
class FreeLookCamera : public Component {
public:
    /// A circle round the target, in metres.
    struct Orbit {
        float height, radius;
    };

    Ref<SceneObject> target;
    /// The yaw that it looks along, in degrees; kept in -180 to 180.
    float xAxis = 0;
    /// From the first orbit at 0 to the last at 1; kept in that range.
    float yAxis = 0.5f;
    std::array<Orbit, 3> orbits{{{-0.5f, 3.5f}, {2, 5.5f}, {5.5f, 2.5f}}};

private:
    void OnLateUpdate() override;
};

/// While it is enabled, the FreeLookCamera of its object stays in front of whatever would hide the target.
class FreeLookCollider : public Component {
public:
    LayerMask obstacles = MaskOf(0);
    /// How far the camera keeps from them.
    float radius = 0.25f;

    /// The point nearest to `wanted` that can be reached from `target` in a straight line.
    Vec3 Reachable(Vec3 target, Vec3 wanted) const;
};
