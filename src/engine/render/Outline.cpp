/*
 * Draws an outline as the far-side triangles of each opaque piece, moved outwards. Draw turns the
 * width into a world distance for the current view, and Swollen moves each piece's corners by it.
 * Nothing is kept between calls.
 */
#include "engine/render/Outline.h"

#include <glm/matrix.hpp>

#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kWidthsPerHalfScreen = 720;

/// The piece's corners in the world, each pushed out of all the faces that meet in it.
std::vector<Vec3> Swollen(std::span<const MeshVertex> vertices, const Mat4& matrix, float thickness) {
    constexpr float kSamePlace = 1e-4f, kLongestPush = 1.75f;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    std::vector<Vec3> corners;
    for (const MeshVertex& vertex : vertices) {
        Vec3 sum;
        for (const MeshVertex& other : vertices) {
            if (Distance(other.position, vertex.position) < kSamePlace) sum += Normalized(normalMatrix * other.normal);
        }
        const Vec3 outward = Normalized(sum);
        // Pushing by thickness / lean moves each face out by the full thickness. At a cube's
        // corner the lean is 1/√3, about 0.577, so the push is 1.73 times the thickness, just
        // within the limit of 1.75 that stops sharp spikes from shooting out.
        const float lean = std::max(glm::dot(outward, Normalized(normalMatrix * vertex.normal)), 1 / kLongestPush);
        corners.push_back(Vec3{matrix * Vec4{vertex.position, 1}} + outward * (thickness / lean));
    }
    return corners;
}

} // namespace

// The far sides of a slightly larger copy show only round the edges of the real thing.
void Outline::Draw(const View& view, TriangleStream& stream) const {
    if (width <= 0) return;
    // Scales with the view's size at that distance, so the line looks equally wide near and far: a
    // width of 8 is 8/720, or 1/90, of half the view's height.
    const float thickness = view.HalfSizeAt(Distance(view.position, Position())).y * width / kWidthsPerHalfScreen;
    stream.Begin(Position(), nullptr, Blend::Opaque);
    for (const MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh) continue;
        const Mesh& mesh = *renderer->mesh;
        const Mat4& matrix = renderer->Object().WorldMatrix();
        // With the eye brought into the mesh's space, the triangles' planes can be used as they
        // are.
        const Vec4 eye = glm::inverse(matrix) * view.Eye();
        for (const MeshPiece& piece : mesh.pieces) {
            if (piece.color.a < 1) continue;
            const std::vector<Vec3> corners = Swollen(mesh.VerticesOf(piece), matrix, thickness);
            for (const MeshTriangle& triangle : mesh.TrianglesOf(piece)) {
                const auto corner = [&](int i) {
                    return StreamVertex{corners[triangle.corners[i] - piece.firstVertex], color};
                };
                if (glm::dot(triangle.plane, eye) < 0) stream.Triangle(corner(0), corner(1), corner(2));
            }
        }
    }
}
