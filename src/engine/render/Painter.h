// Flat drawing: rounded shapes, pictures and characters, gathered into few batches. Edges are worked
// out for each pixel, so they are smooth at any size. Only Flush needs a GL context.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Box2.h"
#include "engine/base/Color.h"
#include "engine/render/GlyphAtlas.h"

class Texture;

struct ShapeStyle {
    Color top;
    Color bottom;
    /// Held to half the shorter side.
    float radius = 0;
    /// Lies inside the box.
    float outline = 0;
    Color outlineColor;
    /// The height of a darker band along the lower edge.
    float lip = 0;
    /// The width over which the edge fades.
    float blur = 0;
    /// Stretched over the box and multiplied by the colours. It must last until Flush.
    Texture* texture = nullptr;
    /// The part of the texture that is shown, with y up.
    Box2 source{{0, 0}, {1, 1}};
};

/// The engine has one, reached through Local.
class Painter {
public:
    /// Where and how what follows is drawn.
    struct Pen {
        /// From the units of the calls below to what Flush's projection takes.
        Mat4 transform;
        float pixelsPerUnit = 1;
        float alpha = 1;
        bool greyed = false;
        /// In pixels.
        std::optional<Box2> clip;
    };

    /// The cheapest shader that can draw a batch: bare colour, rounded shapes, shapes and characters, or
    /// pictures. Only characters need the dearer Edged, which a shape takes where it saves a draw call.
    enum class Shading { Plain, Shape, Edged, Picture };
    struct Vertex {
        Vec3 position;
        /// Pixels from the shape's centre, then texture coordinates.
        Vec4 place;
        /// In pixels: half the size between the corners' centres, their radius, and the outline.
        Vec4 shape;
        /// The lip in pixels, the edge's sharpness, and the pixels that a glyph's whole field spans or how
        /// grey a picture is.
        Vec3 finish;
        /// Multiplied by their alpha.
        std::array<std::uint8_t, 4> fill, outline;
    };
    struct Batch {
        Shading shading;
        Texture* texture;
        std::optional<Box2> clip;
        int indexCount = 0;
    };

    Pen pen;

    void Shape(const Box2& box, const ShapeStyle& style);
    /// The part of a shape that a hand sweeps clockwise from twelve o'clock in `share` of a turn.
    void Sector(const Box2& box, const ShapeStyle& style, float share);
    /// A character of Font, `size` units to the em and thickened by `growth` units on every side.
    void Glyph(char32_t code, Vec2 origin, float size, Color color, float growth = 0);

    /// Draws, over what is there, everything gathered since the last call.
    void Flush(const Mat4& projection);

private:
    /// Puts what was gathered since the last call into as few batches as keep every overlap in the order it
    /// was drawn in, and the indices of each batch after those of the one before. A fan may move ahead of
    /// those that share no pixel with it under `projection`.
    std::vector<Batch> TakeBatches(const Mat4& projection);
    /// A convex polygon, or a fan around its first corner, of a shape.
    void Piece(const Box2& box, const ShapeStyle& style, std::span<const Vec2> corners, Shading shading);
    void Piece(const Box2& box, const ShapeStyle& style, const Box2& part, Shading shading);
    /// Makes the last `count` vertices a fan.
    void Fan(int count, Shading shading, Texture* texture);
    std::array<std::uint8_t, 4> Pack(Color color) const;

    /// A fan of vertices, kept apart until the batches are made.
    struct Part {
        Shading shading;
        Texture* texture;
        std::optional<Box2> clip;
        std::uint32_t first;
        int count;
    };

    GlyphAtlas atlas;
    std::vector<Vertex> vertices;
    /// Room for the vertices in the order of the batches.
    std::vector<Vertex> spare;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
};
