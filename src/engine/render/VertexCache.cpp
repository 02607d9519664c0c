/*
 * Bakes meshes into world space in one shared vertex buffer, so that a renderer whose look has not
 * changed needs no new work. Begin comes first, then Place for each renderer, then Upload, which
 * sends the ranges that Place noted as changed. Each renderer remembers its range together with an
 * epoch; raising the epoch makes all ranges stale at once, without visiting the renderers.
 */
#include "engine/render/VertexCache.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

namespace {

constexpr std::size_t kSmallestLimit = 200'000;
/// Changes with fewer vertices than this between them are sent as one.
constexpr std::size_t kWidestGap = 1000;
constexpr float kGlowGain = 0.16f;
/// Even at full glow some shading is left, so that a block keeps its form.
constexpr float kMostGlow = 0.65f;

/// The two coordinates that run along a surface.
Vec2 AlongSurface(Vec3 point, Vec3 normal) {
    const Vec3 weight = glm::abs(normal);
    // Normals within 60 degrees of the vertical use x and z. Steeper surfaces drop the larger of x
    // and z: a normal of (0.9, 0.1, 0.4) gives (z, y).
    if (weight.y >= 0.5f) return {point.x, point.z};
    return {weight.x > weight.z ? point.z : point.x, point.y};
}

} // namespace

VertexCache::VertexCache()
    : buffer(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                              {4, GL_BYTE, offsetof(Vertex, normal)},
                              {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                              {2, GL_FLOAT, offsetof(Vertex, uv)}}) {}

void VertexCache::Begin() {
    if (vertices.size() <= limit) return;
    vertices.clear();
    changed.clear();
    // Zero tells Upload to choose a new limit, once the vertices in use have been placed again.
    limit = 0;
    ++epoch;
}

std::uint32_t VertexCache::Place(const MeshRenderer& renderer, bool coarse) {
    const Material& material = *renderer.material;
    const bool patterned = material.pattern != Pattern::None && !material.texture;
    // A pattern size that has no effect is stored as 0, so that changing it causes no new bake.
    const MeshRenderer::Look look{
        renderer.placement, material.color,        material.glow,         patterned ? material.patternSize : 0,
        material.unlit,     material.textureScale, material.textureOffset};
    const Mesh& mesh = coarse ? *renderer.mesh->coarse : *renderer.mesh;
    MeshRenderer::Cached& cached = renderer.cached[coarse];
    if (cached.epoch == epoch && cached.look == look) return cached.firstVertex;

    const auto count = std::uint32_t(mesh.vertices.size());
    // A range with enough room is used again: 300 vertices fit where 500 were. Otherwise a new one
    // is added at the end, and the old one lies idle until Begin clears everything.
    if (cached.epoch != epoch || cached.room < count) {
        cached = {epoch, std::uint32_t(vertices.size()), count};
        vertices.resize(vertices.size() + count);
    }
    cached.look = look;
    // The address is taken after the resize, which may move the vertices.
    Bake(renderer, mesh, look, &vertices[cached.firstVertex]);
    changed.emplace_back(cached.firstVertex, cached.firstVertex + count);
    return cached.firstVertex;
}

void VertexCache::Bake(const MeshRenderer& renderer, const Mesh& mesh, const MeshRenderer::Look& look, Vertex* out) {
    const Mat4 matrix = renderer.Object().WorldMatrix();
    // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const MeshPiece& piece : mesh.pieces) {
        const float glow = Clamp01(std::max(piece.glow, look.glow));
        const Color plain = piece.color * look.color;
        const PackedColor color =
            Pack((plain * (1 + kGlowGain * glow)).Lighter(kGlowGain / 2 * glow).WithAlpha(plain.a));
        // Travels as the normal's fourth byte: 127 for unlit, and 82 at full glow (127 * 0.65, cut
        // to a whole number).
        const auto selfLit = std::int8_t(127 * (look.unlit ? 1 : glow * kMostGlow));
        for (const MeshVertex& vertex : mesh.VerticesOf(piece)) {
            const Vec3 position{matrix * Vec4{vertex.position, 1}};
            const Vec3 normal = glm::normalize(normalMatrix * vertex.normal);
            const Vec2 uv = look.patternSize > 0 ? AlongSurface(position, normal) / look.patternSize
                                                 : vertex.uv * look.textureScale;
            const Vec3 bytes = normal * 127.0f;
            *out++ = {position,
                      {std::int8_t(bytes.x), std::int8_t(bytes.y), std::int8_t(bytes.z), selfLit},
                      color,
                      uv + look.textureOffset};
        }
    }
}

void VertexCache::Upload() {
    // Leaves room to double before the next clearing: 150,000 vertices give a limit of 300,000.
    if (limit == 0) limit = std::max(kSmallestLimit, vertices.size() * 2);
    buffer.Bind();
    if (vertices.size() > bufferSize) {
        bufferSize = vertices.size() * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bufferSize * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
        // New storage starts without the old contents, so everything is sent, not just the
        // changes.
        changed = {{0, vertices.size()}};
    }
    std::ranges::sort(changed);
    for (std::size_t i = 0; i < changed.size();) {
        auto [first, end] = changed[i];
        // Joining needs the ranges sorted. (0, 300) and (900, 1200) go as one, since 900 is at
        // most 300 + 1000; the vertices between are sent again with the values they already have.
        for (++i; i < changed.size() && changed[i].first <= end + kWidestGap; ++i) end = changed[i].second;
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * sizeof(Vertex)), GLsizeiptr((end - first) * sizeof(Vertex)),
                        &vertices[first]);
    }
    changed.clear();
}
