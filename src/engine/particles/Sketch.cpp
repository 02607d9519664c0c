/*
 * Records shapes as strokes and paints them later by distance. Line and Polygon append the
 * strokes, and the other shapes come down to these two. A stroke keeps the softness that was set
 * when it was added. Paint goes through the strokes in order and lays each over the picture so
 * far.
 */
#include "engine/particles/Sketch.h"

#include <limits>

namespace {

Vec2 OnCircle(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

/// `top` over `below`, both with straight alpha.
Color Over(Color top, Color below) {
    // 0.5 over 0.5 gives an alpha of 0.75, in which `top` weighs 0.5 / 0.75, two thirds. Two clear
    // colours would divide 0 by 0, so Paint skips an alpha of 0.
    const float alpha = top.a + below.a * (1 - top.a);
    return LerpUnclamped(below, top, top.a / alpha).WithAlpha(alpha);
}

} // namespace

Sketch& Sketch::Soft(float width) {
    softness = width;
    return *this;
}

// Two equal points make an edge of no length, whose round ends are the disc.
Sketch& Sketch::Disc(Vec2 centre, float radius, Color color) { return Line({centre, centre}, 2 * radius, color); }

Sketch& Sketch::Line(std::vector<Vec2> points, float width, Color color) {
    strokes.push_back({std::move(points), false, width / 2, softness, color});
    return *this;
}

Sketch& Sketch::Arc(Vec2 centre, float radius, float from, float to, float width, Color color) {
    return Line(ArcPoints(centre, radius, from, to), width, color);
}

Sketch& Sketch::Polygon(std::vector<Vec2> points, Color color, float border) {
    // Closes the outline, as DistanceTo sees only edges between neighbours in the list. There must
    // be at least one point.
    points.push_back(points.front());
    strokes.push_back({std::move(points), true, border, softness, color});
    return *this;
}

Sketch& Sketch::Star(int tips, float inner, float outer, Color color, float border) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * tips; ++i) points.push_back(OnCircle(180.0f * i / tips) * (i % 2 ? inner : outer));
    return Polygon(std::move(points), color, border);
}

std::vector<Vec2> Sketch::ArcPoints(Vec2 centre, float radius, float from, float to) {
    constexpr float kDegreesPerStep = 12;
    // 90 degrees get 1 + 7 steps of 11.25 degrees, so 9 points. The 1 avoids dividing by 0 when
    // both angles are equal.
    const int steps = 1 + int(std::abs(to - from) / kDegreesPerStep);
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(centre + OnCircle(Lerp(from, to, float(i) / steps)) * radius);
    return points;
}

float Sketch::Stroke::DistanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 edge = points[i] - points[i - 1], offset = point - points[i - 1];
        const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / (glm::dot(edge, edge) + 1e-9f));
        nearest = std::min(nearest, glm::dot(gap, gap));
        // Each edge that crosses the row to the right of the point flips `inside`. A corner level
        // with the row counts as below it, so two edges that meet there are not miscounted, and
        // past this test edge.y is not 0.
        const bool crossesRow = (points[i].y > point.y) != (points[i - 1].y > point.y);
        if (crossesRow && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    }
    return (filled && inside ? -1.0f : 1.0f) * std::sqrt(nearest) - reach;
}

Bitmap Sketch::Paint(int pixels) const {
    Bitmap picture(pixels, pixels);
    const float pixel = 2.0f / pixels;
    for (const Stroke& stroke : strokes) {
        // At least one and a half pixels, so that sharp edges are smoothed too.
        const float blur = std::max(stroke.softness, 1.5f * pixel);
        Vec2 low{1}, high{-1};
        for (const Vec2& point : stroke.points) {
            low = glm::min(low, point - stroke.reach - blur);
            high = glm::max(high, point + stroke.reach + blur);
        }
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const Vec2 point{(x + 0.5f) * pixel - 1, 1 - (y + 0.5f) * pixel};
                if (glm::clamp(point, low, high) != point) continue;
                const float alpha =
                    stroke.color.a * (1 - glm::smoothstep(-blur / 2, blur / 2, stroke.DistanceTo(point)));
                if (alpha > 0) picture.Set(x, y, Over(stroke.color.WithAlpha(alpha), picture.At(x, y)));
            }
        }
    }
    return picture;
}
