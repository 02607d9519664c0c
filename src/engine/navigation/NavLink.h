#pragma once

#include "engine/navigation/NavMeshSurface.h"

/// A way that cannot be walked, such as a jump or a ladder, between two places of one surface. Each end
/// moves to the nearest point of the mesh; a link with an end that is not on it does nothing. The ends
/// may lie at any heights, and up to 32 m apart on the ground.
///
/// It counts while it is live. After changing or moving a link that is in use, switch it off and on.
class NavLink : public Component {
public:
    /// Relative to the object.
    Vec3 start, end;
    bool twoWay = false;
    /// How far an agent that crosses by itself rises above the higher end; at 0 it goes straight.
    float arcHeight = 1;

    NavLink() = default;
    NavLink(Vec3 start, Vec3 end, bool twoWay = false) : start(start), end(end), twoWay(twoWay) {}

    int ExecutionOrder() const override { return NavMeshSurface::kExecutionOrder; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// One crossing of a link, in the world and in the direction of travel.
struct NavJump {
    Vec3 start, end;
    float arcHeight = 0;

    /// The point at `progress` (0..1) of the way.
    Vec3 At(float progress) const;
};
