#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

/// A small square picture of flat shapes, each laid over the last. It spans -1 to 1 with y up, and
/// angles are degrees clockwise from the top.
class Sketch {
public:
    /// Blurs the edges of the shapes that follow over that width.
    Sketch& Soft(float width);

    Sketch& Disc(Vec2 centre, float radius, Color color);
    /// With round ends and corners.
    Sketch& Line(std::vector<Vec2> points, float width, Color color);
    Sketch& Arc(Vec2 centre, float radius, float from, float to, float width, Color color);
    /// Filled, and grown by `border` with round corners.
    Sketch& Polygon(std::vector<Vec2> points, Color color, float border = 0);
    Sketch& Star(int tips, float inner, float outer, Color color, float border = 0);

    /// Points along a circle, for a line or a polygon.
    static std::vector<Vec2> ArcPoints(Vec2 centre, float radius, float from, float to);

    Bitmap Paint(int pixels) const;

private:
    struct Stroke {
        std::vector<Vec2> points;
        bool filled = false;
        /// How far the paint reaches beyond the points.
        float reach = 0;
        float softness = 0;
        Color color;

        /// Negative inside.
        float DistanceTo(Vec2 point) const;
    };

    std::vector<Stroke> strokes;
    float softness = 0;
};
