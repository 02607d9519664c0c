// The pictures of UiStyle.h, painted from distances to simple shapes in a square from -1 to 1, y up.
#include "engine/base/Local.h"
#include "engine/render/Texture.h"
#include "game/ui/UiStyle.h"

namespace {

constexpr int kSide = 160;
// The square is 2 wide, so a pixel of a 160 picture is 0.0125.
constexpr float kPixel = 2.0f / kSide;
constexpr float kLine = 0.085f;
constexpr Color kEdge = Color::Hex(0x6B3410);
constexpr Color kDeepGold = Color::Hex(0xEE8F0C);
constexpr Color kPaleGold = Color::Hex(0xFFF09A);

// Like the other shapes, it gives a signed distance: negative inside, 0 on the edge, positive
// outside.
float Disc(Vec2 p, Vec2 center, float radius) { return Distance(p, center) - radius; }

// A box with rounded corners. `half` includes the rounding, so a radius equal to the smaller half
// gives a pill.
float Slab(Vec2 p, Vec2 center, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p - center) - half + radius;
    return Length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Folds the plane into half a wedge, 0 to 36 degrees from a tip, so one edge from tip to notch
// serves for all ten.
float Star(Vec2 p, float radius) {
    constexpr float kWedge = 2 * kPi / 5;
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), kWedge));
    const Vec2 tip{0, radius}, notch = Vec2{std::sin(kWedge / 2), std::cos(kWedge / 2)} * radius * 0.48f;
    const Vec2 side = notch - tip, fromTip = Vec2{std::sin(angle), std::cos(angle)} * Length(p) - tip;
    const float distance = Distance(fromTip, side * Clamp01(glm::dot(fromTip, side) / glm::dot(side, side)));
    // The cross product tells which side of that edge the point is on; the centre comes out
    // negative, as inside.
    return side.x * fromTip.y > side.y * fromTip.x ? distance : -distance;
}

/// One pixel, painted over in layers.
struct Dab {
    // Clear, but already in the edge colour, so the soft rim of the outline blends without a
    // foreign tint.
    Color color = kEdge.WithAlpha(0);

    void Over(float distance, Color paint) {
        // Full cover half a pixel inside the edge, half on it, none half a pixel outside.
        const float cover = Clamp01(0.5f - distance / kPixel) * paint.a;
        color = Lerp(color, paint.WithAlpha(1), cover);
    }
};

Color Coin(Vec2 p) {
    const Vec2 face{0, 0.05f};
    const float body = Slab(p, {}, {0.84f, 0.89f}, 0.84f);
    Dab dab;
    // Taking kLine off a distance grows the shape by that much, which leaves a rim once the body
    // is painted over it.
    dab.Over(body - kLine, kEdge);
    dab.Over(body, kDeepGold.Darker(0.1f));
    dab.Over(Disc(p, face, 0.84f), Lerp(Palette::Gold, kPaleGold, 0.3f + 0.6f * (p.y - p.x)));
    dab.Over(Disc(p, face, 0.63f), kDeepGold);
    // The larger of two distances is the overlap of the discs. The second sits 0.08 lower, so a
    // crescent of the darker gold stays at the top.
    dab.Over(std::max(Disc(p, face, 0.63f), Disc(p, {0, -0.03f}, 0.63f)), Lerp(Palette::Gold, kDeepGold, 0.3f));
    dab.Over(Star(p - Vec2{0, -0.05f}, 0.4f) - 0.05f, kDeepGold.Darker(0.1f));
    dab.Over(Star(p - Vec2{0, 0.02f}, 0.4f) - 0.05f, kPaleGold);
    return dab.color;
}

Color Cup(Vec2 p) {
    // abs(p.x) mirrors one handle to both sides; the outer abs turns the filled slab into a band
    // 0.13 thick.
    const float handles = std::abs(Slab({std::abs(p.x), p.y}, {0.5f, 0.33f}, {0.32f, 0.28f}, 0.26f)) - 0.065f;
    const float bowl = std::max(Slab(p, {0, 0.6f}, {0.54f, 0.82f}, 0.54f), p.y - 0.8f);
    const float rim = Slab(p, {0, 0.77f}, {0.63f, 0.1f}, 0.1f);
    const float stem = std::min(Slab(p, {0, -0.35f}, {0.11f, 0.25f}, 0), Slab(p, {0, -0.56f}, {0.3f, 0.1f}, 0.09f));
    const float foot = Slab(p, {0, -0.75f}, {0.47f, 0.13f}, 0.07f);
    Dab dab;
    // The smallest distance joins the parts, so one outline runs round the whole cup with no seams
    // between them.
    dab.Over(std::min({handles, bowl, rim, stem, foot}) - kLine, kEdge);
    dab.Over(std::min(handles, stem), Lerp(Palette::Gold, kDeepGold, 0.6f));
    dab.Over(foot, Lerp(Color::Hex(0xA85A22), Color::Hex(0xD9843A), (p.y + 0.88f) * 4));
    dab.Over(bowl, Lerp(Palette::Gold, kDeepGold, 1.8f * p.x - 0.1f));
    dab.Over(rim, Lerp(kPaleGold, Palette::Gold, p.x + 0.5f));
    dab.Over(Star(p - Vec2{0, 0.26f}, 0.24f) - 0.035f, kPaleGold.Lighter(0.6f));
    return dab.color;
}

Color Rays(Vec2 p) {
    constexpr int kRayCount = 12;
    // Twelve rays. The factor Length(p) cancels the widening of the angle, so their edges are
    // equally soft near and far.
    const float ray = Clamp01(0.5f + 8 * Length(p) * std::sin(kRayCount * std::atan2(p.x, p.y)));
    return kWhite.WithAlpha(Lerp(1.0f, ray, 3 * Length(p)) * Clamp01(1 - Length(p)));
}

TexturePtr PictureOf(Color (*paint)(Vec2), int side) {
    // Maps uv from 0..1 to the square and turns y up: uv {0, 0} becomes {-1, 1}.
    return Texture::Painted(side, side, [paint](Vec2 uv) { return paint({2 * uv.x - 1, 1 - 2 * uv.y}); });
}

struct UiPictures {
    TexturePtr coin = PictureOf(Coin, kSide);
    TexturePtr cup = PictureOf(Cup, kSide);
    // Rays can be painted larger because it does not use Dab, whose edge width is reckoned for
    // kSide.
    TexturePtr rays = PictureOf(Rays, 2 * kSide);
};

} // namespace

TexturePtr CoinPicture() { return Local<UiPictures>().coin; }
TexturePtr CupPicture() { return Local<UiPictures>().cup; }
TexturePtr RaysPicture() { return Local<UiPictures>().rays; }
