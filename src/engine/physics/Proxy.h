#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"

struct btDbvtNode;

namespace physics {

struct BodyState;

/// What the simulation knows of one collider, which owns it.
struct Proxy {
    explicit Proxy(Collider& collider) : collider(collider) {}
    static Proxy& Of(const Collider& collider) { return *collider.proxy; }

    /// The collider's volume as it is now, whether or not it is live.
    static Volume VolumeOf(const Collider& collider);
    /// Brings the volume and the bounds up to date.
    void Refresh();
    /// Joins the nearest live body on or above its object, or none while it is not live itself.
    void FindBody();
    /// The body, if the simulation moves it.
    BodyState* DynamicBody() const;
    /// How fast the surface moves there when something else, such as a tween, keeps moving it.
    Vec3 DrivenVelocityAt(Vec3 point) const;

    Collider& collider;
    BodyState* body = nullptr;
    Volume volume;
    Bounds bounds;
    /// Given anew, in rising order, each time that a collider goes live: the order of contacts and queries.
    std::uint32_t serial = 0;
    /// Changes whenever the volume does.
    std::uint32_t version = 0;
    btDbvtNode* leaf = nullptr;
    bool stale = false;
    bool reshaped = true;
    bool everTouched = false;

private:
    /// The latest frame in which it moved.
    struct Stride {
        std::int64_t frame = -100;
        Vec3 fromPosition;
        Quat fromRotation;
        float seconds = 0;
        /// One move alone is a jump, and has no speed.
        bool followsAnother = false;
    };

    Vec3 scale;
    Stride stride;
};

/// What moves faster than this, in metres a second, is taken to have jumped, and neither shoves nor carries.
inline constexpr float kFastestDrive = 30;

} // namespace physics
