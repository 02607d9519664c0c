#pragma once

#include <vector>

#include "engine/physics/Proxy.h"
#include "engine/physics/Rigidbody.h"

namespace physics {

struct Pose {
    static Pose Of(const SceneObject* object) { return object ? Pose{object->Position(), object->Rotation()} : Pose{}; }
    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

    Vec3 position;
    Quat rotation;
};

/// What the simulation knows of one body, which owns it. The object only shows the simulated pose;
/// whatever else moves the object is noticed, and added to that pose.
struct BodyState {
    explicit BodyState(Rigidbody& rigidbody) : rigidbody(rigidbody) {}
    static BodyState& Of(const Rigidbody& rigidbody) { return *rigidbody.state; }

    // A step, in order.
    /// Puts the object at the simulated pose, for the rules to see.
    void BeginStep();
    /// Takes in what the rules did, and turns gravity, forces and drag into velocity.
    void Accelerate(Vec3 gravity);
    /// Moves on by the velocity that the solver has left, and by what it added to undo overlaps.
    void Advance(const Pose& pushedCenter);

    /// Puts the object between the last two steps.
    void Interpolate(float fraction);
    /// Starts afresh, at rest between steps, from where the object is.
    void Snap();

    /// From now on goes wherever that collider goes.
    void StandOn(Collider* ground);
    void FollowGround();
    Vec3 GroundVelocityAt(Vec3 point) const;

    /// For a body that has itself been moved or pushed.
    void Wake() { stillSteps = 0; }
    /// For one whose neighbour has: it passes the disturbance on only if it then moves.
    void Stir() { stillSteps = std::min(stillSteps, 1); }
    /// A body that has lain still for a while is not simulated until something disturbs it.
    bool IsAsleep() const;
    /// Whether it moved in the last step, or has been moved since.
    bool IsRestless() const { return stillSteps == 0; }
    bool IsCharacter() const { return rigidbody.frozenRotation.x && rigidbody.frozenRotation.z; }
    float Mass() const;
    Pose Center() const { return {current * localCenter, current.rotation}; }

    Rigidbody& rigidbody;
    /// Its live colliders.
    std::vector<Proxy*> parts;
    Vec3 force;
    Vec3 torque;
    /// From the object's origin, along its axes, in metres.
    Vec3 localCenter;
    /// About its own axes; 0 where it cannot turn.
    Vec3 inertia;
    /// How far the latest step took it.
    Vec3 travel;
    /// Its place among the solver's bodies.
    int slot = 0;

private:
    enum class Made { InStep, InFrame };

    void Absorb(Made made);
    void Show(const Pose& pose);
    void Weigh();
    Pose GroundSeenFromParent() const;

    Pose previous;
    Pose current;
    Pose shown;
    std::uint32_t shownVersion = 0;
    Ref<Collider> ground;
    Pose groundPose;
    Vec3 lastPull;
    int stillSteps = 0;
};

/// 0 on the chosen axes, 1 on the others.
inline Vec3 AllBut(Axes axes) { return {!axes.x, !axes.y, !axes.z}; }

} // namespace physics
