/*
 * Bakes shapes into shared meshes with one piece per shape. MeshBuilder::Add takes a shape's
 * surface, tapers, rotates and moves it, and appends it to a full and a coarse mesh alike, so a
 * piece has the same index in both. Build hands over the pair and empties the builder.
 * ShapeCorners repeats the same steps for bare points, so the two must change together.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Local.h"
#include "engine/render/ShapeSurface.h"

namespace {

struct UnitMeshes {
    std::map<ShapeKind, MeshPtr> byKind;
};

void Taper(MeshVertex& vertex, const Shape& shape) {
    const float slope = (shape.taper - 1) / shape.size.y;
    // Runs from 1 at the bottom to `taper` at the top: with height 2 and taper 0.5 the slope is
    // -0.25, and the top gets 1 - 0.25 * 2 = 0.5. The lower limit keeps a taper of 0 from turning
    // an upward normal into a zero vector, which has no direction.
    const float scale = std::max(1 + slope * (vertex.position.y + shape.size.y / 2), 1e-3f);
    // Sides that lean in must face up a little: at x = 1 with slope -0.25, the normal (1, 0, 0)
    // becomes (1, 0.25, 0) before normalizing. This needs the position from before it is scaled.
    const float lean = slope * glm::dot(Flat(vertex.normal), vertex.position);
    vertex.normal = glm::normalize(Vec3{vertex.normal.x, vertex.normal.y * scale - lean, vertex.normal.z});
    vertex.position *= Vec3{scale, 1, scale};
}

} // namespace

std::vector<Vec3> ShapeCorners(const Shape& shape, bool coarse) {
    const Quat rotation = Euler(shape.euler);
    std::vector<Vec3> corners;
    for (MeshVertex vertex : SurfaceOf(shape, coarse).vertices) {
        // A height of 0 would make the slope divide by zero.
        if (shape.taper != 1 && shape.size.y > 0) Taper(vertex, shape);
        const Vec3 corner = shape.position + rotation * vertex.position;
        const auto same = [&](Vec3 other) { return Distance(other, corner) < 1e-4f; };
        if (std::ranges::none_of(corners, same)) corners.push_back(corner);
    }
    return corners;
}

MeshPtr Mesh::Unit(ShapeKind kind) {
    MeshPtr& mesh = Local<UnitMeshes>().byKind[kind];
    if (!mesh) mesh = Of({.kind = kind});
    return mesh;
}

MeshPtr Mesh::Of(const Shape& shape) { return MeshBuilder().Add(shape).Build(); }

MeshBuilder& MeshBuilder::Add(const Shape& shape) {
    const ShapeSurface surface = SurfaceOf(shape);
    Add(mesh, shape, surface);
    const bool plain = shape.kind == ShapeKind::Box || shape.kind == ShapeKind::Quad ||
                       shape.kind == ShapeKind::Wedge || shape.kind == ShapeKind::Roof ||
                       shape.kind == ShapeKind::Pyramid;
    Add(coarse, shape, plain ? surface : SurfaceOf(shape, /*coarse=*/true));
    return *this;
}

void MeshBuilder::Add(Mesh& mesh, const Shape& shape, const ShapeSurface& surface) {
    const Quat rotation = Euler(shape.euler);
    MeshPiece piece{.firstVertex = std::uint32_t(mesh.vertices.size()),
                    .vertexCount = std::uint32_t(surface.vertices.size()),
                    .firstTriangle = std::uint32_t(mesh.triangles.size()),
                    .color = shape.color,
                    .glow = shape.glow};
    for (MeshVertex vertex : surface.vertices) {
        if (shape.taper != 1 && shape.size.y > 0) Taper(vertex, shape);
        vertex.position = shape.position + rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
        piece.bounds.Include(vertex.position);
        mesh.vertices.push_back(vertex);
    }
    for (std::array<std::uint32_t, 3> corners : surface.triangles) {
        for (std::uint32_t& corner : corners) corner += piece.firstVertex;
        const MeshVertex &a = mesh.vertices[corners[0]], &b = mesh.vertices[corners[1]], &c = mesh.vertices[corners[2]];
        Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction to normalize; the piece counts only those that
        // are kept.
        if (Length(normal) < 1e-9f) continue;
        normal = glm::normalize(normal);
        // The vertex normals decide which side is the front, so a surface may list its corners in
        // either order.
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) {
            normal = -normal;
            std::swap(corners[1], corners[2]);
        }
        // For a top face at y = 2 the plane is (0, 1, 0, -2), so a point at y = 5 lies 3 in front.
        mesh.triangles.push_back({corners, {normal, -glm::dot(normal, a.position)}});
        ++piece.triangleCount;
    }
    mesh.bounds.Include(piece.bounds);
    mesh.pieces.push_back(piece);
}

MeshBuilder& MeshBuilder::Add(std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) Add(shape);
    return *this;
}

MeshPtr MeshBuilder::Build() {
    Mesh built = std::exchange(mesh, {});
    Mesh simpler = std::exchange(coarse, {});
    // A mesh of boxes alone comes out equal here and gets no coarse version.
    if (simpler.triangles.size() < built.triangles.size())
        built.coarse = std::make_shared<const Mesh>(std::move(simpler));
    return std::make_shared<const Mesh>(std::move(built));
}
