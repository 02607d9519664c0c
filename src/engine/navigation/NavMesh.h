// Questions about where a character can walk. They look at every live NavMeshSurface, and every point
// in an answer lies exactly on the floor.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

enum class NavPathStatus {
    Complete,
    Partial, ///< It ends as near to the target as one can get.
    Invalid, ///< It does not start on a mesh.
};

struct NavCorner {
    Vec3 position;
    /// Whether the way from here to the next corner is a NavLink.
    bool startsLink = false;
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// From the start to the end, both included.
    std::vector<NavCorner> corners;

    bool IsComplete() const { return status == NavPathStatus::Complete; }
    float Length() const;
};

struct NavRayHit {
    /// As far as the walk got.
    Vec3 position;
    bool blocked = false;
};

namespace NavMesh {

/// A point counts as on a mesh when the mesh is at most this far beside it, and above or below it.
inline constexpr float kReachSideways = 1;
inline constexpr float kReachVertical = 2.5f;

/// The nearest point of a mesh, if there is one within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
/// The way between two points, over the surface that is nearest to the first.
NavPath CalculatePath(Vec3 from, Vec3 to);
/// Walks straight towards `to`, whatever its height, until the mesh ends. From a point that is not on
/// a mesh it is blocked at once.
NavRayHit Raycast(Vec3 from, Vec3 to);

} // namespace NavMesh
