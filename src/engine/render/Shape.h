#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// Each fills the box of its shape's size. The round ones stand along y.
enum class ShapeKind : std::uint8_t {
    Box,      ///< 12 triangles.
    Bevel,    ///< A box with softened edges; 44 triangles.
    Wedge,    ///< A ramp that rises towards +z.
    Roof,     ///< A gable whose ridge runs along z.
    Pyramid,  ///< On a rectangular base.
    Cylinder, ///< With up to 8 sides it is a prism with flat faces.
    Cone,
    Sphere,
    Dome,    ///< The upper half of a sphere, closed below.
    Capsule, ///< Its ends are as round as it is wide.
    Torus,   ///< Lying flat; its height is the thickness of its tube.
    Quad,    ///< One face, seen from +z, that shows a texture upright. Its depth is ignored.
    Disc,    ///< One round face, seen from +z. Its depth is ignored.
};

/// One coloured solid, the stuff that every model is made of.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    /// Of its centre.
    Vec3 position{};
    Vec3 size{1};
    /// With an alpha below 1 the shape is see-through.
    Color color{};
    Vec3 euler{};
    /// How much it shines by itself, 0..1.
    float glow = 0;
    /// Round shapes: how many sides. With 0, as many as its size calls for.
    int sides = 0;
    /// The width and depth of its top, as a part of those of its bottom.
    float taper = 1;
    /// Bevel: how far the edges are cut, in metres. With 0, a little.
    float bevel = 0;
    /// In a model: the material that its colour is multiplied with.
    std::string slot{};
};
