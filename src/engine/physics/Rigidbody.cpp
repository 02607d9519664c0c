/*
 * Holds the public side of a body, while forces, parts and ground are kept in its BodyState.
 * Forces gather there for the next step, whereas impulses change the velocity at once. Going live
 * or ceasing to be live enters the state in the simulation's list or takes it out, and makes the
 * colliders choose their body anew.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Simulation.h"

using physics::Simulation;

Rigidbody::Rigidbody() : state(std::make_unique<physics::BodyState>(*this)) {}
Rigidbody::~Rigidbody() = default;

Rigidbody& Rigidbody::SetKinematic(bool value) {
    // Setting the same value again returns early and leaves the motion alone.
    if (std::exchange(kinematic, value) == value) return *this;
    if (kinematic) velocity = angularVelocity = state->force = state->torque = {};
    if (IsLive()) state->Snap();
    return *this;
}

// With a mass of 2, an argument of 10 adds 10 newtons as Force, 20 as Acceleration, 5 metres a
// second as Impulse and 10 as VelocityChange.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (kinematic) return;
    switch (mode) {
    case ForceMode::Force: state->force += force; break;
    case ForceMode::Acceleration: state->force += force * state->Mass(); break;
    case ForceMode::Impulse: velocity += force / state->Mass(); break;
    case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddForceAt(Vec3 force, Vec3 point) {
    if (kinematic) return;
    state->force += force;
    state->torque += glm::cross(point - WorldCenterOfMass(), force);
}

Vec3 Rigidbody::VelocityAt(Vec3 point) const {
    return velocity + glm::cross(angularVelocity, point - WorldCenterOfMass());
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // A given centre takes on the object's scale; `localCenter` is only turned and shifted.
    return centerOfMass ? Object().ToWorldPoint(*centerOfMass) : Position() + Object().Rotation() * state->localCenter;
}

void Rigidbody::OnEnable() {
    Simulation::Get().bodies.push_back(state.get());
    state->Snap();
    RegroupColliders();
}

// What a pool hands out again must not bring the speed of its last life along.
void Rigidbody::OnDisable() {
    std::erase(Simulation::Get().bodies, state.get());
    velocity = angularVelocity = state->force = state->torque = {};
    // Walks a copy, because FindBody erases the proxy from `parts` when its body changes.
    for (physics::Proxy* part : std::vector(state->parts)) part->FindBody();
}

void Rigidbody::RegroupColliders() {
    for (Collider* collider : Object().FindAllInChildren<Collider>()) {
        physics::Proxy& proxy = physics::Proxy::Of(*collider);
        // Without a leaf, a collider is not in the tree and is passed over. One below a nearer
        // live body stays with that one.
        if (proxy.leaf) proxy.FindBody();
    }
}

// Below an unevenly scaled platform, a rider would be sheared anew with each of its turns.
void Rigidbody::OnParentChanged() {
    constexpr float kEvenEnough = 1e-3f;
    const Vec3 scale = Object().Parent() ? Object().Parent()->WorldScale() : Vec3{1};
    // A parent scale of (2, 2, 2) is even and is inherited; (2, 1, 2) is off by 1 and is not.
    Object().SetInheritsScale(Distance(scale, Vec3{scale.x}) < kEvenEnough);
    state->StandOn(nullptr);
}

void Rigidbody::OnPhysicsStep() {
    if (!kinematic) state->BeginStep();
}
