#include "engine/physics/Bullet.h"
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace physics {
namespace {

/// Closer than this, two volumes are no longer told apart.
constexpr float kNoGap = 1e-6f;
/// A sweep stops this short of its target, where there still is a gap to give a normal.
constexpr float kSweepSlack = 2e-4f;
constexpr int kSweepRounds = 24;
/// How much wider than the narrowest a gap of a patch may be.
constexpr float kPatchReach = 0.1f;
/// The cosine below which a contact is between edges, not on a face.
constexpr btScalar kOnFace = 0.95;

struct PatchCollector : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        gaps.push_back({float(distance), FromBullet(normal), FromBullet(point)});
    }
    std::vector<Gap> gaps;
};

const btConvexPolyhedron& FacesOf(const Volume& volume) {
    auto& shape = static_cast<btPolyhedralConvexShape&>(volume.BulletShape());
    if (!shape.getConvexPolyhedron()) shape.initializePolyhedralFeatures();
    return *shape.getConvexPolyhedron();
}

/// The cosine between a direction and the face that looks most nearly along it.
btScalar Facing(const Volume& volume, Vec3 direction) {
    const btVector3 local = ToBullet(glm::conjugate(volume.rotation) * direction);
    const auto& faces = FacesOf(volume).m_faces;
    btScalar best = -1;
    for (int i = 0; i < faces.size(); ++i) {
        best = std::max(best, local.dot({faces[i].m_plane[0], faces[i].m_plane[1], faces[i].m_plane[2]}));
    }
    return best;
}

/// Keeps the narrowest, the one farthest from it, and the outermost on either side of those two.
void KeepFour(std::vector<Gap>& gaps) {
    if (gaps.size() <= 4) return;
    const Gap first = std::ranges::min(gaps, {}, &Gap::distance);
    const Gap second = std::ranges::max(gaps, {}, [&](const Gap& gap) { return Distance(gap.point, first.point); });
    const Vec3 across = glm::cross(second.point - first.point, first.normal);
    const auto [left, right] =
        std::ranges::minmax(gaps, {}, [&](const Gap& gap) { return glm::dot(gap.point - first.point, across); });
    gaps = {first, second, left, right};
}

std::optional<Impact> CastRayAtBox(Vec3 origin, Vec3 motion, const Volume& box) {
    const Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 from = toLocal * (origin - box.position), along = toLocal * motion, half = box.GetGeometry().halfSize;
    float enter = -INFINITY, leave = 1;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return {};
            continue;
        }
        const float side = along[axis] > 0 ? -1 : 1;
        const float near = (side * half[axis] - from[axis]) / along[axis];
        leave = std::min(leave, (-side * half[axis] - from[axis]) / along[axis]);
        if (near > enter) {
            enter = near;
            normal = {};
            normal[axis] = side;
        }
    }
    // A ray from the very surface still meets it, however it was rounded.
    if (enter > leave || enter * Length(motion) < -kSweepSlack) return {};
    enter = std::max(enter, 0.0f);
    return Impact{enter, {0, box.rotation * normal, origin + motion * enter}};
}

} // namespace

Gap Measure(const Volume& first, const Volume& second, Depth depth, Vec3 shift) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver deep;
    btGjkPairDetector detector(&first.BulletShape(), &second.BulletShape(), &simplex,
                               depth == Depth::Find ? &deep : nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(first.position, first.rotation);
    input.m_transformA.getOrigin() += ToBullet(shift);
    input.m_transformB = ToBullet(second.position, second.rotation);
    btPointCollector found;
    detector.getClosestPoints(input, found, nullptr);
    if (!found.m_hasResult) return {0, kUp, first.position + shift};
    const float distance = float(found.m_distance);
    return {std::abs(distance) < kNoGap ? 0 : distance, FromBullet(found.m_normalOnBInWorld),
            FromBullet(found.m_pointInWorld)};
}

// No point of a convex volume lies beyond the plane of a gap, so the way up to that plane is free.
std::optional<Impact> Sweep(const Volume& first, Vec3 motion, const Volume& second, Gap start) {
    Impact impact{0, start};
    for (int round = 0; round < kSweepRounds; ++round) {
        const float closing = -glm::dot(motion, impact.gap.normal);
        if (closing <= 0) return {};
        if (impact.gap.distance < 2 * kSweepSlack) break;
        impact.fraction += (impact.gap.distance - kSweepSlack) / closing;
        if (impact.fraction > 1) return {};
        const Gap next = Measure(first, second, Depth::Skip, motion * impact.fraction);
        if (next.distance <= 0) return Impact{impact.fraction, {0, impact.gap.normal, next.point}};
        impact.gap = next;
    }
    return impact;
}

std::optional<Impact> Cast(const Volume& probe, Vec3 motion, const Volume& target) {
    if (probe.GetGeometry().radius == 0 && target.GetGeometry().kind == Geometry::Kind::Box) {
        return CastRayAtBox(probe.position, motion, target);
    }
    // Starting a little behind, so that a probe on the very surface is not taken to be inside.
    const Vec3 runUp = Normalized(motion) * (2 * kSweepSlack);
    Volume behind = probe;
    behind.position -= runUp;
    const Gap start = Measure(behind, target, Depth::Skip);
    return start.distance > 0 ? Sweep(behind, motion + runUp, target, start) : std::nullopt;
}

void AppendPatch(const Volume& first, const Volume& second, Vec3 shift, const Gap& narrowest, std::vector<Gap>& patch) {
    if (first.IsRound() || second.IsRound()) return patch.push_back(narrowest);
    const Vec3 normal = narrowest.normal;
    const btScalar firstFacing = Facing(first, -normal), secondFacing = Facing(second, normal);
    const btTransform firstPose = ToBullet(first.position + shift, first.rotation);
    const btTransform secondPose = ToBullet(second.position, second.rotation);
    const btScalar widest = std::max(narrowest.distance, 0.0f) + kPatchReach;
    btVertexArray scratch, moreScratch;
    PatchCollector found;
    // The face that lies flatter against the gap is the one that the other is clipped to.
    if (firstFacing >= std::max(secondFacing, kOnFace)) {
        btPolyhedralContactClipping::clipHullAgainstHull(ToBullet(normal), FacesOf(first), FacesOf(second), firstPose,
                                                         secondPose, -BT_LARGE_FLOAT, widest, scratch, moreScratch,
                                                         found);
    } else if (secondFacing >= kOnFace) {
        btPolyhedralContactClipping::clipHullAgainstHull(ToBullet(-normal), FacesOf(second), FacesOf(first), secondPose,
                                                         firstPose, -BT_LARGE_FLOAT, widest, scratch, moreScratch,
                                                         found);
        for (Gap& gap : found.gaps) gap = {gap.distance, normal, gap.point - normal * gap.distance};
    }
    if (found.gaps.empty()) return patch.push_back(narrowest);
    KeepFour(found.gaps);
    patch.insert(patch.end(), found.gaps.begin(), found.gaps.end());
}

} // namespace physics
