/*
 * Lays a soft round spot on the ground under an object by cutting triangles out of the meshes
 * there and streaming them again, slightly raised, so that the spot follows slopes and steps. Draw
 * gathers the upward faces inside the box from Reach, in world space, finds how high they lie
 * under the object, and then sends what lies near that height as fans of triangles. The cuts are
 * made by Clipped, one axis-aligned plane at a time.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/render/LiveList.h"

namespace {

// Ground may rise this far above the object's position and still take the spot.
constexpr float kHeadroom = 0.4f;
/// Ground this much lower than the highest under the spot is beyond an edge.
constexpr float kDeepestStep = 0.45f;
// For a unit normal this leaves out slopes steeper than about 73 degrees.
constexpr float kLeastUpward = 0.3f;
constexpr float kLift = 0.015f;
constexpr float kSmallestAtHeight = 8;
constexpr float kSmallestScale = 0.7f;

/// A triangle cut by a few planes: each adds at most one corner.
class Polygon {
public:
    // The six sides of the reach and the four of the probe leave a triangle at most 3 + 6 + 4 = 13
    // corners, so push_back has none to drop.
    static constexpr std::size_t kMostCorners = 16;

    void push_back(Vec3 corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
    std::size_t size() const { return count; }
    const Vec3& operator[](std::size_t i) const { return corners[i]; }
    const Vec3* begin() const { return corners.data(); }
    const Vec3* end() const { return corners.data() + count; }

private:
    std::array<Vec3, kMostCorners> corners{};
    std::size_t count = 0;
};

// Full up to 0.22 from the middle and clear from 0.49, just short of the edge at 0.5.
struct SpotTexture {
    TexturePtr texture = Texture::Painted(
        64, 64, [](Vec2 uv) { return kWhite.WithAlpha(1 - glm::smoothstep(0.22f, 0.49f, Distance(uv, Vec2{0.5f}))); });
};

/// The part of the polygon whose coordinate on `axis`, times `sign`, is at most `limit`.
Polygon Clipped(const Polygon& polygon, int axis, float sign, float limit) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Zero or less is inside. For an edge from 1 to 4 and a limit of 3 these are -2 and 1, so
        // the cut falls at -2 / -3 of the way, which is 3. Only ends on different sides are cut,
        // so the divisor there is not 0.
        const float overA = a[axis] * sign - limit, overB = b[axis] * sign - limit;
        if (overA <= 0) kept.push_back(a);
        if ((overA <= 0) != (overB <= 0)) kept.push_back(Lerp(a, b, overA / (overA - overB)));
    }
    return kept;
}

/// Adds the upward faces of a piece, cut down to what lies within reach.
void GatherGround(const SeenPiece& seen, const Bounds& reach, std::vector<Polygon>& ground) {
    const Mesh& mesh = seen.MeshOf();
    const SceneObject& object = seen.renderer->Object();
    for (const MeshTriangle& triangle : mesh.TrianglesOf(*seen.piece)) {
        if ((object.Rotation() * Vec3{triangle.plane}).y < kLeastUpward) continue;
        Polygon polygon;
        for (const auto corner : triangle.corners)
            polygon.push_back(object.ToWorldPoint(mesh.vertices[corner].position));
        for (int axis = 0; axis < 3; ++axis) {
            polygon = Clipped(Clipped(polygon, axis, 1, reach.max[axis]), axis, -1, -reach.min[axis]);
        }
        if (polygon.size() >= 3) ground.push_back(std::move(polygon));
    }
}

/// How high the highest ground straight below the point is, or else the highest near it.
float GroundHeight(const std::vector<Polygon>& ground, Vec3 point) {
    constexpr float kProbe = 0.02f;
    Bounds below = Bounds::Empty(), near = below;
    // A copy, because the probe cuts it down and Draw still needs the whole polygon.
    for (Polygon polygon : ground) {
        for (const Vec3& corner : polygon) near.Include(corner);
        for (const int axis : {0, 2}) {
            polygon = Clipped(Clipped(polygon, axis, 1, point[axis] + kProbe), axis, -1, kProbe - point[axis]);
        }
        for (const Vec3& corner : polygon) below.Include(corner);
    }
    return (below.IsEmpty() ? near : below).max.y;
}

} // namespace

void BlobShadow::OnEnable() { LiveList<BlobShadow>::Join(*this); }

Bounds BlobShadow::Reach() const {
    const float half = radius * Object().WorldScale().x;
    return {Position() - Vec3{half, range, half}, Position() + Vec3{half, kHeadroom, half}};
}

void BlobShadow::Draw(const View& view, std::span<const PieceRun> pieces, TriangleStream& stream) const {
    const Bounds reach = Reach();
    std::vector<Polygon> ground;
    for (const PieceRun& run : pieces) {
        if (!run.whole.Overlaps(reach) || run.pieces.front().renderer->Object().FindInParents<BlobShadow>()) continue;
        for (const SeenPiece& seen : run.pieces) {
            if (seen.bounds.Overlaps(reach)) GatherGround(seen, reach, ground);
        }
    }
    if (ground.empty()) return;

    const Vec3 spot{Position().x, GroundHeight(ground, Position()), Position().z};
    // The spot shrinks with height: at 4 above the ground the factor is 0.85.
    const float width = reach.Size().x * Lerp(1.0f, kSmallestScale, (Position().y - spot.y) / kSmallestAtHeight);
    const Color color = Color::Hex(0x141A3C, opacity);
    // Far away the depth buffer needs a wider gap.
    const Vec3 lift = kUp * (kLift + Distance(view.position, spot) * kLift / 20);
    const auto vertex = [&](Vec3 point) {
        return StreamVertex{point + lift, color, Vec2{point.x - spot.x, point.z - spot.z} / width + 0.5f};
    };
    stream.Begin(spot, Local<SpotTexture>().texture);
    for (const Polygon& whole : ground) {
        // With the sign turned, the limit is a floor: for a spot at 2, what lies at 1.55 or higher
        // is kept.
        const Polygon polygon = Clipped(whole, 1, -1, kDeepestStep - spot.y);
        for (std::size_t i = 2; i < polygon.size(); ++i) {
            stream.Triangle(vertex(polygon[0]), vertex(polygon[i - 1]), vertex(polygon[i]));
        }
    }
}
