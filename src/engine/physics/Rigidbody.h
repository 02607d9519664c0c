// A body's pose is its object's pose: read and set it there. Inside a physics step and its contacts
// that is the simulated pose; for the rest of the frame it lies between the last two steps.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace physics {
struct BodyState;
}

enum class ForceMode {
    Force,          ///< Newtons, during the next step.
    Acceleration,   ///< Metres a second squared during the next step, whatever the mass.
    Impulse,        ///< Newton seconds, at once.
    VelocityChange, ///< Metres a second, at once, whatever the mass.
};

/// A choice among the three axes.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;
};
inline constexpr Axes kAllAxes{true, true, true};

/// Makes one body of the colliders on and below its object. The fields may change at any time.
///
/// A body rides its parent and whatever it stands on; its velocity is on top of that ride. One that
/// cannot tip over (x and z rotation frozen) is a character: walls have no grip on it, it steps up kerbs of
/// a third of its radius without a hop, and it cannot run up what is steeper than 60 degrees.
class Rigidbody final : public Component {
public:
    float mass = 1;
    /// The share of its speed, and of its spin, that it loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// The world's axes along which it does not move.
    Axes frozenPosition;
    /// Its own axes about which it does not turn.
    Axes frozenRotation;
    /// In the object's own space; the middle of its solid colliders unless given.
    std::optional<Vec3> centerOfMass;

    Vec3 velocity;
    /// About the world's axes, in radians a second.
    Vec3 angularVelocity;

    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body moves only when its object is moved, but has contacts with everything.
    bool IsKinematic() const { return kinematic; }
    /// Making it kinematic stops it.
    Rigidbody& SetKinematic(bool value = true);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// A force in newtons at a point of the world, during the next step.
    void AddForceAt(Vec3 force, Vec3 point);
    /// The velocity of the body's point that is there now.
    Vec3 VelocityAt(Vec3 point) const;
    Vec3 WorldCenterOfMass() const;

    /// Ahead of its colliders, and of every rule's physics step.
    int ExecutionOrder() const override { return -9001; }

private:
    friend struct physics::BodyState;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnPhysicsStep() override;
    void RegroupColliders();

    std::unique_ptr<physics::BodyState> state;
    bool kinematic = false;
};
