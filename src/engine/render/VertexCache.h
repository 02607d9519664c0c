#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedColor.h"
#include "engine/render/VertexBuffer.h"

/// One buffer with the vertices, coloured and in world space, of every renderer that was seen lately.
/// A renderer is only worked out again when it moves or its material changes, and any set of triangles
/// can be drawn in one call. Nothing is freed: when the buffer has grown too large it starts afresh.
class VertexCache {
public:
    VertexCache();

    /// Before a view's first Place.
    void Begin();
    /// The index of the renderer's first vertex, of its mesh or of that mesh's coarse form.
    std::uint32_t Place(const MeshRenderer& renderer, bool coarse = false);
    /// Hands the changes to the driver, after a view's last Place.
    void Upload();
    const VertexBuffer& Buffer() const { return buffer; }

private:
    struct Vertex {
        Vec3 position;
        /// With how much it shines by itself.
        std::array<std::int8_t, 4> normal;
        PackedColor color;
        Vec2 uv;
    };

    static void Bake(const MeshRenderer& renderer, const Mesh& mesh, const MeshRenderer::Look& look, Vertex* out);

    VertexBuffer buffer;
    std::vector<Vertex> vertices;
    /// As (first, end).
    std::vector<std::pair<std::size_t, std::size_t>> changed;
    std::size_t bufferSize = 0;
    /// 0 until the first view after a fresh start has shown how much is needed.
    std::size_t limit = 0;
    std::uint32_t epoch = 1;
};
