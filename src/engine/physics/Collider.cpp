/*
 * Holds the settings of the convex volumes and keeps the physics side up to date with them. A
 * changed measure goes through Reshape, which flags the proxy, marks it stale in the tree and
 * wakes its body. Enabling adds the proxy to the tree and disabling removes it, each followed by
 * FindBody. Each shape supplies GeometryAt, which turns its measures into a volume at a given
 * scale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Simulation.h"

using physics::Geometry;
using physics::Proxy;
using physics::Simulation;

Collider::Collider() : proxy(std::make_unique<Proxy>(*this)) {}
// Defined here because the header only declares Proxy, and a unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

Collider& Collider::SetCenter(Vec3 value) {
    center = value;
    Reshape();
    return *this;
}

Collider& Collider::SetTrigger(bool value) {
    // No Reshape, as the volume stays the same; Contacts::Note reads the flag each time it is
    // called.
    trigger = value;
    return *this;
}

Collider& Collider::SetFriction(float value) {
    friction = std::max(value, 0.0f);
    return *this;
}

Collider& Collider::SetBounce(float value) {
    bounce = Clamp01(value);
    return *this;
}

Collider& Collider::SetExcludedLayers(LayerMask value) {
    excludedLayers = value;
    return *this;
}

Rigidbody* Collider::Body() const {
    // Off the tree, the body is looked up afresh on each call.
    if (!proxy->leaf) return Object().FindInParents<Rigidbody>();
    return proxy->body ? &proxy->body->rigidbody : nullptr;
}

Bounds Collider::WorldBounds() const { return Proxy::VolumeOf(*this).WorldBounds(); }

void Collider::AppendTriangles(std::vector<Vec3>& corners) const { Proxy::VolumeOf(*this).AppendTriangles(corners); }

void Collider::Reshape() {
    proxy->reshaped = true;
    OnMoved();
    // A sleeping body is not simulated and would not react to its new shape.
    if (proxy->body) proxy->body->Wake();
}

void Collider::OnEnable() {
    WatchMoves();
    Simulation::Get().tree.Add(*proxy);
    proxy->FindBody();
}

void Collider::OnDisable() {
    Simulation::Get().tree.Remove(*proxy);
    proxy->FindBody();
}

void Collider::OnDestroy() {
    // The flag spares a collider that never had a contact the walk through all of them.
    if (proxy->everTouched) Simulation::Get().contacts.TakeLeave(*this);
}

void Collider::OnMoved() {
    if (proxy->leaf) Simulation::Get().tree.MarkStale(*proxy);
}

void Collider::OnParentChanged() { proxy->FindBody(); }

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : size(size) { SetCenter(center); }

BoxCollider& BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
    return *this;
}

Geometry BoxCollider::GeometryAt(Vec3 scale) const { return Geometry::Box(size * scale * 0.5f); }

SphereCollider::SphereCollider(float radius, Vec3 center) : radius(radius) { SetCenter(center); }

SphereCollider& SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
    return *this;
}

Geometry SphereCollider::GeometryAt(Vec3 scale) const {
    // A radius of 0.5 at scale (1, -3, 2) gives 1.5; without abs the mirrored axis would be
    // ignored.
    const Vec3 reach = glm::abs(scale * radius);
    return Geometry::Round(std::max({reach.x, reach.y, reach.z}));
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center) : radius(radius), height(height) {
    SetCenter(center);
}

CapsuleCollider& CapsuleCollider::SetRadius(float value) {
    radius = value;
    Reshape();
    return *this;
}

CapsuleCollider& CapsuleCollider::SetHeight(float value) {
    height = value;
    Reshape();
    return *this;
}

Geometry CapsuleCollider::GeometryAt(Vec3 scale) const {
    // Radius 0.5 and height 2 at scale 1 give a `round` of 0.5, and 0.5 for half the straight
    // part. A height below the diameter leaves 0, a ball.
    const Vec3 reach = glm::abs(scale * Vec3{radius, height / 2, radius});
    const float round = std::max(reach.x, reach.z);
    return Geometry::Round(round, std::max(reach.y - round, 0.0f));
}

ConvexCollider::ConvexCollider(std::vector<Vec3> points, Vec3 center) {
    SetPoints(std::move(points)).SetCenter(center);
}

ConvexCollider& ConvexCollider::SetPoints(std::vector<Vec3> value) {
    // Checked before anything is stored, so a throw from here leaves the old points in place.
    if (value.size() < 4) throw std::invalid_argument("a convex collider needs at least four points");
    points = std::move(value);
    Reshape();
    return *this;
}

std::vector<Vec3> ConvexCollider::Wedge(Vec3 size) {
    std::vector<Vec3> corners{{-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}};
    for (Vec3& corner : corners) corner *= size * 0.5f;
    return corners;
}

std::vector<Vec3> ConvexCollider::Cylinder(float radius, float height, int sides) {
    std::vector<Vec3> corners;
    for (int side = 0; side < sides; ++side) {
        // The radius reaches the corners: with six sides and a radius of 1, the flat faces are
        // 0.87 from the axis.
        const float angle = 2 * kPi * side / sides;
        for (const float y : {-height / 2, height / 2}) {
            corners.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
        }
    }
    return corners;
}

Geometry ConvexCollider::GeometryAt(Vec3 scale) const {
    // A hull that is scaled to nothing would have no faces.
    constexpr float kSmallest = 1e-3f;
    std::vector<Vec3> scaled = points;
    // Works axis by axis: a scale of (2, 0, 1) becomes (2, 0.001, 1).
    for (Vec3& point : scaled)
        point *= glm::mix(scale, Vec3{kSmallest}, glm::lessThan(glm::abs(scale), Vec3{kSmallest}));
    return Geometry::Hull(std::move(scaled));
}

SceneObject& Collision::Object() const {
    const Rigidbody* body = other.Body();
    return body ? body->Object() : other.Object();
}
