/*
 * Draws a sprite as one rectangle or, when its material hides an arc, as a fan of triangles round
 * the centre that stops short of a full turn.
 */
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kMetresPerOrder = 0.01f;
constexpr float kEighthTurn = 45;
} // namespace

void SpriteRenderer::Draw(const View& view, TriangleStream& stream) const {
    const Vec3 scale = Object().WorldScale();
    const Vec3 right = (facesCamera ? view.Right() : Object().Right()) * scale.x * size.x;
    const Vec3 up = (facesCamera ? view.Up() : Object().Up()) * scale.y * size.y;
    const Vec3 center = Position() + right * (0.5f - pivot.x) + up * (0.5f - pivot.y);
    const Color tint = color * material->color;
    // Only the point given to Begin moves, 0.01 towards the viewer per order; the vertices stay.
    stream.Begin(Position() - view.Forward() * (float(order) * kMetresPerOrder), sprite,
                 material->blend == Blend::Additive ? Blend::Additive : Blend::Fade);

    const float shown = 360 - material->GetFloat(Material::kHiddenArc);
    if (shown >= 360) return stream.Rectangle(center, right / 2.0f, up / 2.0f, tint);
    const auto onEdge = [&](float degrees) {
        // Sine comes first, so 0 degrees is up and angles grow to the right.
        Vec2 point{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
        // Pushes the point out to the square's edge: 45 degrees gives (0.5, 0.5), a corner.
        point /= 2 * std::max(std::abs(point.x), std::abs(point.y));
        return StreamVertex{center + right * point.x + up * point.y, tint, {0.5f + point.x, 0.5f - point.y}};
    };
    // Steps of 45 degrees meet each corner. With 100 degrees hidden, the last triangle runs from
    // 225 to 260.
    for (float from = 0; from < shown; from += kEighthTurn) {
        stream.Triangle({center, tint, {0.5f, 0.5f}}, onEdge(from), onEdge(std::min(from + kEighthTurn, shown)));
    }
}
