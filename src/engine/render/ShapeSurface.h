#pragma once

#include "engine/render/Mesh.h"

/// A shape at its size, but before it is tapered, turned and moved. Its triangles may wind either way or
/// have no area; the normals tell the outside.
struct ShapeSurface {
    std::vector<MeshVertex> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;
};

/// `coarse` gives fewer triangles for a shape that is small on screen: bevels become sharp edges, and
/// round shapes have fewer sides but stay smoothly lit.
ShapeSurface SurfaceOf(const Shape& shape, bool coarse = false);

/// The corners of a shape's surface, tapered, turned and moved as it is drawn, each once: what a hull round
/// the shape is made of. The coarse surface has fewer, on at most eight sides. Flat shapes (a quad, a disc)
/// have their outline.
std::vector<Vec3> ShapeCorners(const Shape& shape, bool coarse = true);
