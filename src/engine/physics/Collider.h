// A collider is given in its object's own space, so the object's scale counts. It belongs to the
// nearest Rigidbody on or above its object; without one it stays put until its object is moved.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/scene/Component.h"

class Rigidbody;
namespace physics {
struct Geometry;
struct Proxy;
} // namespace physics

/// A convex volume that blocks bodies or, as a trigger, only reports them. Every setting may change at any time.
class Collider : public Component {
public:
    ~Collider() override;

    Vec3 Center() const { return center; }
    Collider& SetCenter(Vec3 value);
    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);
    /// Of two that touch, the lower friction and the higher bounce count.
    float Friction() const { return friction; }
    Collider& SetFriction(float value);
    /// The share of its speed that a body keeps when it rebounds, 0..1.
    float Bounce() const { return bounce; }
    Collider& SetBounce(float value);
    /// Colliders on these layers pass through it and sense nothing of it, whatever the layers' matrix says.
    LayerMask ExcludedLayers() const { return excludedLayers; }
    Collider& SetExcludedLayers(LayerMask value);

    /// The body that this is a part of, or null.
    Rigidbody* Body() const;
    /// Whether it is part of no body.
    bool IsStatic() const { return Body() == nullptr; }

    // These work on a collider that is switched off or not yet awake, too.
    Bounds WorldBounds() const;
    /// Adds the surface in world space, three corners a triangle, with cross(b - a, c - a) pointing outwards.
    void AppendTriangles(std::vector<Vec3>& corners) const;

    /// Colliders are there before any other component wakes.
    int ExecutionOrder() const override { return -9000; }

protected:
    Collider();
    /// To be called when a measure has changed.
    void Reshape();

private:
    friend struct physics::Proxy;
    friend class Rigidbody;

    /// The volume around its centre, at that scale.
    virtual physics::Geometry GeometryAt(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;
    void OnParentChanged() override;

    std::unique_ptr<physics::Proxy> proxy;
    Vec3 center;
    float friction = 0.6f;
    float bounce = 0;
    bool trigger = false;
    LayerMask excludedLayers = 0;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {});
    Vec3 Size() const { return size; }
    BoxCollider& SetSize(Vec3 value);

private:
    physics::Geometry GeometryAt(Vec3 scale) const override;
    Vec3 size;
};

/// Stays round: the largest of the object's scales counts.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {});
    float Radius() const { return radius; }
    SphereCollider& SetRadius(float value);

private:
    physics::Geometry GeometryAt(Vec3 scale) const override;
    float radius;
};

/// Stands along the object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {});
    float Radius() const { return radius; }
    CapsuleCollider& SetRadius(float value);
    float Height() const { return height; }
    CapsuleCollider& SetHeight(float value);

private:
    physics::Geometry GeometryAt(Vec3 scale) const override;
    float radius;
    float height;
};

/// The hull around some points: `object.Add<ConvexCollider>(ConvexCollider::Wedge({4, 2, 8}))`.
class ConvexCollider final : public Collider {
public:
    explicit ConvexCollider(std::vector<Vec3> points, Vec3 center = {});
    ConvexCollider& SetPoints(std::vector<Vec3> value);

    /// A ramp that rises along z, filling half of a centred box of that size.
    static std::vector<Vec3> Wedge(Vec3 size);
    /// A centred, upright prism with one corner on the x axis; six sides make a hexagonal tile.
    static std::vector<Vec3> Cylinder(float radius, float height, int sides = 16);

private:
    physics::Geometry GeometryAt(Vec3 scale) const override;
    std::vector<Vec3> points;
};

/// A solid contact as one of its two sides sees it. It is good until the callback returns.
struct Collision {
    Collider& other;
    Collider& own;
    Vec3 point;
    /// Points away from the other side: up for whoever stands on a floor.
    Vec3 normal;
    /// How the other side moved, seen from this one, before they were held apart.
    Vec3 relativeVelocity;

    /// The object of the other side's body, or of its collider if it has none.
    SceneObject& Object() const;
    /// Whether that object or the other collider's own carries the tag.
    bool HasTag(std::string_view tag) const { return other.HasTag(tag) || Object().HasTag(tag); }
};
