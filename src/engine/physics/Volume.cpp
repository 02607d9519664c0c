/*
 * Works out how far convex shapes reach, what box bounds them, which triangles cover them, and
 * which Bullet shape stands for them. Box and round shapes share one description, a core of
 * halfSize widened by radius: a box has no radius, and a round shape's core is an upright line.
 * Hulls go through their points instead. Shapes are built around the origin, and the Volume's
 * position and rotation are applied afterwards.
 */
#include "engine/physics/Volume.h"

#include "engine/physics/Bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

namespace physics {
namespace {

constexpr float kThinnest = 1e-4f;

// Swaps two corners if the triangle's normal points towards inside, so that the triangles wind the
// same way seen from without.
void AppendOutwards(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, std::vector<Vec3>& corners) {
    if (glm::dot(glm::cross(b - a, c - a), a - inside) < 0) std::swap(b, c);
    corners.insert(corners.end(), {a, b, c});
}

void AppendBox(Vec3 halfSize, std::vector<Vec3>& corners) {
    const glm::mat3 axes{halfSize.x, 0, 0, 0, halfSize.y, 0, 0, 0, halfSize.z};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
        for (const Vec3& face : {axes[axis], -axes[axis]}) {
            AppendOutwards(face - u - v, face + u - v, face + u + v, {}, corners);
            AppendOutwards(face - u - v, face + u + v, face - u + v, {}, corners);
        }
    }
}

void AppendHull(const std::vector<Vec3>& points, std::vector<Vec3>& corners) {
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vec3), int(points.size()), 0, 0);
    Vec3 inside;
    for (Vec3 point : points) inside += point / float(points.size());
    const auto corner = [&](int vertex) { return points[hull.original_vertex_index[vertex]]; };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* edge = &hull.edges[hull.faces[face]];
        const int apex = edge->getSourceVertex();
        // A fan around the apex: a face with corners 0, 1, 2, 3 gives 0, 1, 2 and 0, 2, 3.
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace()) {
            AppendOutwards(corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex()), inside,
                           corners);
        }
    }
}

std::vector<Vec3> PointsAround(const Geometry& round) {
    std::vector<Vec3> points;
    for (const float side : {-1.0f, 1.0f}) {
        // Rings at 0, 30 and 60 degrees have 12 points each; at 90 every yaw meets in the pole, so
        // one is enough. That makes 37 points a side.
        for (int pitch = 0; pitch <= 90; pitch += 30) {
            for (int yaw = 0; yaw < (pitch < 90 ? 360 : 1); yaw += 30) {
                points.push_back(round.halfSize * side + Euler(-side * pitch, yaw, 0) * kForward * round.radius);
            }
        }
    }
    return points;
}

std::shared_ptr<btConvexShape> MakeShape(const Geometry& geometry) {
    std::shared_ptr<btConvexShape> shape;
    // Round shapes return before the margin is cleared, as Bullet counts their whole radius as
    // margin.
    if (geometry.kind == Geometry::Kind::Round) {
        if (geometry.halfSize.y == 0) return std::make_shared<btSphereShape>(geometry.radius);
        return std::make_shared<btCapsuleShape>(geometry.radius, 2 * geometry.halfSize.y);
    }
    if (geometry.kind == Geometry::Kind::Box) {
        shape = std::make_shared<btBoxShape>(ToBullet(geometry.halfSize));
    } else {
        const auto hull = std::make_shared<btConvexHullShape>();
        for (Vec3 point : geometry.points) hull->addPoint(ToBullet(point), /*recalculateLocalAabb=*/false);
        shape = hull;
    }
    // A margin would round every edge, and leave a groove between flush boxes.
    shape->setMargin(0);
    return shape;
}

} // namespace

// A size of {-1, 0, 2} becomes {1, 0.0001, 2}; with no thickness at all, AppendOutwards could not
// tell the two faces of a flat box apart.
Geometry Geometry::Box(Vec3 halfSize) { return {Kind::Box, glm::max(glm::abs(halfSize), kThinnest)}; }

Vec3 Volume::Farthest(Vec3 direction) const {
    const Vec3 local = glm::conjugate(rotation) * direction;
    // For half sizes {1, 2, 3}, the local direction {0.6, -0.8, 0} gives {1, -2, 0}, the middle of
    // an edge that is as far along as its ends. A hull needs at least one point.
    const Vec3 corner = geometry.kind == Geometry::Kind::Hull
                            ? std::ranges::max(geometry.points, {}, [&](Vec3 point) { return glm::dot(point, local); })
                            : glm::sign(local) * geometry.halfSize;
    return position + rotation * corner + direction * geometry.radius;
}

Bounds Volume::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    if (geometry.kind != Geometry::Kind::Hull) {
        // Absolute axes add up the reach of every side: half sizes {2, 1, 1} turned by 90 degrees
        // about y reach {1, 1, 2}.
        const glm::mat3 spans{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])};
        const Vec3 reach = spans * geometry.halfSize + geometry.radius;
        return {position - reach, position + reach};
    }
    Bounds bounds{Vec3{INFINITY}, Vec3{-INFINITY}};
    for (Vec3 point : geometry.points) {
        const Vec3 placed = position + axes * point;
        bounds = {glm::min(bounds.min, placed), glm::max(bounds.max, placed)};
    }
    return bounds;
}

void Volume::AppendTriangles(std::vector<Vec3>& corners) const {
    // Corners already in the list are not this volume's and must not be moved.
    const std::size_t first = corners.size();
    switch (geometry.kind) {
    case Geometry::Kind::Box: AppendBox(geometry.halfSize, corners); break;
    case Geometry::Kind::Round: AppendHull(PointsAround(geometry), corners); break;
    case Geometry::Kind::Hull: AppendHull(geometry.points, corners); break;
    }
    for (Vec3& corner : std::span(corners).subspan(first)) corner = position + rotation * corner;
}

btConvexShape& Volume::BulletShape() const {
    if (!shape) shape = MakeShape(geometry);
    return *shape;
}

} // namespace physics
