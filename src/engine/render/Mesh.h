#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/render/Shape.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshTriangle {
    /// Clockwise when seen from the front.
    std::array<std::uint32_t, 3> corners;
    /// Its product with (point, 1) is how far the point lies in front.
    Vec4 plane;
};

/// What one shape became: a run of vertices and a run of triangles, which are culled and sorted together.
struct MeshPiece {
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstTriangle = 0, triangleCount = 0;
    Bounds bounds = Bounds::Empty();
    Color color;
    float glow = 0;
};

struct Mesh;
struct ShapeSurface;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles in memory, shared and never changed. Make one with MeshBuilder.
struct Mesh {
    /// A white shape, one metre each way: scale its object, and colour it with a material.
    static MeshPtr Unit(ShapeKind kind);
    static MeshPtr Of(const Shape& shape);

    std::span<const MeshVertex> VerticesOf(const MeshPiece& piece) const {
        return std::span(vertices).subspan(piece.firstVertex, piece.vertexCount);
    }
    std::span<const MeshTriangle> TrianglesOf(const MeshPiece& piece) const {
        return std::span(triangles).subspan(piece.firstTriangle, piece.triangleCount);
    }

    std::vector<MeshVertex> vertices;
    std::vector<MeshTriangle> triangles;
    std::vector<MeshPiece> pieces;
    Bounds bounds = Bounds::Empty();
    /// The same pieces, in the same order, with fewer triangles: drawn where a piece is small on screen or in
    /// a shadow map. Null where that would save nothing.
    MeshPtr coarse;
};

/// Merges shapes into one mesh. It may be as large as a level: each shape is still culled by itself.
class MeshBuilder {
public:
    MeshBuilder& Add(const Shape& shape);
    MeshBuilder& Add(std::span<const Shape> shapes);
    MeshBuilder& Box(Vec3 center, Vec3 size, Color color) { return Add({ShapeKind::Box, center, size, color}); }

    /// Hands the mesh over and starts afresh.
    MeshPtr Build();

private:
    static void Add(Mesh& mesh, const Shape& shape, const ShapeSurface& surface);

    Mesh mesh, coarse;
};
