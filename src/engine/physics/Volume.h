// Convex volumes, and how two of them lie to each other. Private to engine/physics, like everything
// in its namespace.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Bounds.h"

class btConvexShape;

namespace physics {

/// A convex shape around the origin, in metres.
struct Geometry {
    enum class Kind { Box, Round, Hull };

    static Geometry Box(Vec3 halfSize);
    /// Everything within `radius` of an upright line: a capsule, a sphere or a point.
    static Geometry Round(float radius, float halfLength = 0) { return {Kind::Round, {0, halfLength, 0}, radius}; }
    static Geometry Hull(std::vector<Vec3> points) { return {Kind::Hull, {}, 0, std::move(points)}; }

    Kind kind = Kind::Round;
    Vec3 halfSize;
    float radius = 0;
    std::vector<Vec3> points;
};

/// A geometry at a place in the world.
class Volume {
public:
    explicit Volume(Geometry geometry = {}, Vec3 position = {}, Quat rotation = {})
        : position(position), rotation(rotation), geometry(std::move(geometry)) {}

    const Geometry& GetGeometry() const { return geometry; }
    bool IsRound() const { return geometry.kind == Geometry::Kind::Round; }
    /// Its point that lies farthest along a unit direction.
    Vec3 Farthest(Vec3 direction) const;
    Bounds WorldBounds() const;
    void AppendTriangles(std::vector<Vec3>& corners) const;
    /// Made on first use, as most of a level is never touched.
    btConvexShape& BulletShape() const;

    Vec3 position;
    Quat rotation;

private:
    Geometry geometry;
    mutable std::shared_ptr<btConvexShape> shape;
};

/// What lies between two volumes at one place.
struct Gap {
    /// Negative where they overlap.
    float distance = 0;
    /// From the second volume towards the first.
    Vec3 normal;
    /// On the second volume.
    Vec3 point;
};

/// Finding how deep two volumes overlap is slow; when it is skipped, such a gap only has a distance of 0 or less.
enum class Depth { Find, Skip };

/// The narrowest gap, with `first` moved by `shift`.
Gap Measure(const Volume& first, const Volume& second, Depth depth, Vec3 shift = {});

struct Impact {
    /// The share of the motion that was made.
    float fraction = 0;
    Gap gap;
};

/// Where `first`, which starts at `start` from `second`, meets it on a straight way.
std::optional<Impact> Sweep(const Volume& first, Vec3 motion, const Volume& second, Gap start);
/// The same for a point or a sphere; nothing if it starts inside.
std::optional<Impact> Cast(const Volume& probe, Vec3 motion, const Volume& target);

/// Adds up to four gaps that span the area in which two volumes meet: one for a ball, the corners for a crate.
void AppendPatch(const Volume& first, const Volume& second, Vec3 shift, const Gap& narrowest, std::vector<Gap>& patch);

} // namespace physics
