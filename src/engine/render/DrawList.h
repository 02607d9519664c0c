// What a view draws, culled, sorted and batched. It is worked out without the graphics driver.
#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"

class VertexCache;

/// One shape of a renderer that lies in a view.
struct SeenPiece {
    const MeshRenderer* renderer;
    /// Of the mesh, or of its coarse form.
    const MeshPiece* piece;
    Bounds bounds;
    /// Round the whole renderer.
    const Bounds* whole;
    /// To its far side, so that floors come after what stands on them.
    float distance;
    bool seeThrough;
    bool coarse = false;

    const Mesh& MeshOf() const { return coarse ? *renderer->mesh->coarse : *renderer->mesh; }
};

/// A renderer that may be drawn, as it was measured in this frame.
struct ShownMesh {
    const MeshRenderer* renderer;
    const MeshRenderer::Measures* measured;
    /// Its box, at hand.
    Bounds bounds;
};

/// The pieces in a view that are large enough to show, nearer renderers first. A piece that is small in
/// the view, on screen or in a shadow map, is taken from the coarse form of its mesh. It only reads, and so
/// may search several views at once.
std::vector<SeenPiece> FindPieces(std::span<const ShownMesh> meshes, const View& view);

/// The pieces of one renderer, which come together in a view's list.
struct PieceRun {
    Bounds whole;
    std::span<const SeenPiece> pieces;
};
std::vector<PieceRun> RunsOf(std::span<const SeenPiece> pieces);

/// What triangles must share to be drawn in one call.
struct BatchStyle {
    /// From the triangle stream, not from the vertex cache.
    bool streamed = false;
    bool shadowed = false;
    Blend blend = Blend::Opaque;
    Pattern pattern = Pattern::None;
    Texture* texture = nullptr;
    Color patternColor{};

    bool operator==(const BatchStyle&) const = default;
};

struct Batch {
    BatchStyle style;
    std::vector<std::uint32_t> indices{};
};

/// Only faces that are turned to the viewer enter a batch.
class DrawList {
public:
    /// `sun` is the shadow map's view, if there is one. A piece narrower on screen than `fewestPixelsToCastShadow`
    /// casts no shadow: it would be a smudge, and it costs as much as a large one.
    DrawList(VertexCache& cache, const View& view, const std::optional<View>& sun, std::span<const SeenPiece> pieces,
             std::span<const SeenPiece> inSunlight, const TriangleStream& stream, float fewestPixelsToCastShadow = 24);

    Batch casters;
    /// Roughly from front to back.
    std::vector<Batch> solid;
    /// From back to front.
    std::vector<Batch> seeThrough;

private:
    /// What is the same for all pieces of a renderer; the two viewers are in its own space.
    struct Placed {
        const MeshRenderer* renderer = nullptr;
        bool coarse = false;
        std::uint32_t firstVertex = 0;
        Vec4 eye, sun;
    };

    void Place(const SeenPiece& seen);
    void AddFaces(const SeenPiece& seen, Vec4 viewer, Batch& sunny, Batch& shady) const;
    std::size_t SolidBatch(const BatchStyle& style);
    void AddCasters(std::span<const SeenPiece> pieces, std::span<const SeenPiece> inSunlight);
    void AddSolid(std::span<const SeenPiece> pieces, const TriangleStream& stream);
    void AddSeeThrough(std::span<const SeenPiece> pieces, const TriangleStream& stream);

    VertexCache& cache;
    const View& view;
    const std::optional<View>& sun;
    float fewestPixelsToCastShadow;
    Placed placed;
};
