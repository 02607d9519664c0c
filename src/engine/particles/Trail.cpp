/*
 * Records where the object has been as points that age, and draws those still left as a ribbon.
 */
#include "engine/particles/Trail.h"

#include "engine/particles/ParticleCanvas.h"

namespace {
constexpr float kShortestStep = 0.02f;
} // namespace

float Trail::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1].position, points[i].position);
    return length;
}

void Trail::OnEnable() {
    Ephemeral::OnEnable();
    Wake();
}

bool Trail::Advance(float deltaSeconds) {
    // All age alike and new ones go in front, so the oldest are at the back, where they are
    // dropped. An object at rest ends up with one point, too few for Draw.
    for (Point& point : points) point.age += deltaSeconds;
    while (!points.empty() && points.back().age > seconds) points.pop_back();
    if (points.empty() || Distance(points.front().position, Position()) > kShortestStep)
        points.push_front({Position()});
    return true;
}

void Trail::Draw(const View& view, TriangleStream& stream) const {
    if (points.size() < 2) return;
    std::vector<ParticleCanvas::RibbonPoint> ribbon;
    for (const Point& point : points) {
        // Halfway through its time a point has half the width and about 0.71 of the alpha.
        const float left = 1 - InverseLerp(0, seconds, point.age);
        ribbon.push_back({point.position, width * left, color.WithAlpha(color.a * std::sqrt(left))});
    }
    ParticleCanvas(view, stream, Position()).AddRibbon(ribbon);
}
