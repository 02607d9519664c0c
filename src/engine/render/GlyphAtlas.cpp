/*
 * Turns a character's coverage into a distance field when it is first asked for, and packs the
 * fields in rows from left to right. Find caches what Add returns, and Add queues the field as a
 * patch, which TakePatches hands over once. When a character no longer fits, the atlas stays full
 * and new characters come back empty until MakeRoom clears it, which also ends the references that
 * Find gave out.
 */
#include "engine/render/GlyphAtlas.h"

#include <utility>

#include "engine/render/Font.h"

namespace {

constexpr int kTexelsPerEm = 64;
/// Distances are measured on a picture this many times finer, and averaged.
constexpr int kOversampling = 2;
constexpr int kPixelsPerEm = kTexelsPerEm * kOversampling;
constexpr int kMargin = int(GlyphAtlas::kReach * kPixelsPerEm);
constexpr float kFar = 1e6f;

/// Each pixel's way to the nearest known point of an edge.
class EdgeMap {
public:
    // Seeding reaches one pixel past the coverage, since an edge can lie between a covered border
    // pixel and the empty one beside it. Two sweeps then carry the ways over the rest. The
    // coverage is held by reference and must outlive the map.
    EdgeMap(const Font::Coverage& coverage, glm::ivec2 size) : coverage(coverage), size(size) {
        ways.assign(std::size_t(size.x * size.y), Vec2{kFar});
        for (int y = kMargin - 1; y <= kMargin + coverage.height; ++y) {
            for (int x = kMargin - 1; x <= kMargin + coverage.width; ++x) Seed(x, y);
        }
        Sweep(1);
        Sweep(-1);
    }

    /// In pixels; positive inside.
    float Depth(int x, int y) const { return Length(ways[y * size.x + x]) * (Covered(x, y) >= 0.5f ? 1 : -1); }

private:
    float Covered(int x, int y) const {
        x -= kMargin;
        y -= kMargin;
        if (x < 0 || y < 0 || x >= coverage.width || y >= coverage.height) return 0;
        return coverage.pixels[y * coverage.width + x] / 255.0f;
    }

    // Where the edge crosses a pixel, the coverage tells how far off it is and its slope in which direction.
    void Seed(int x, int y) {
        const float here = Covered(x, y);
        const Vec2 slope{Covered(x + 1, y) - Covered(x - 1, y), Covered(x, y + 1) - Covered(x, y - 1)};
        const float steepness = Length(slope);
        const bool onEdge = (here > 0 && here < 1) || steepness >= 1;
        // The slope points inwards, so a pixel covered less than half looks along it and one
        // covered more looks back. An empty pixel left of a full one gets (0.5, 0) and the full
        // one (-0.5, 0), which is the same border.
        if (onEdge && steepness > 0) ways[y * size.x + x] = slope / steepness * (0.5f - here);
    }

    void Learn(int x, int y, int dx, int dy) {
        if (x + dx < 0 || x + dx >= size.x || y + dy < 0 || y + dy >= size.y) return;
        Vec2& way = ways[y * size.x + x];
        const Vec2 other = ways[(y + dy) * size.x + x + dx] + Vec2(dx, dy);
        if (glm::dot(other, other) < glm::dot(way, way)) way = other;
    }

    void Sweep(int direction) {
        // Rows are visited moving away from the side they learn from, so a way can cross the whole
        // picture in one sweep. The second loop over x brings in those from the right.
        for (int row = 0; row < size.y; ++row) {
            const int y = direction > 0 ? row : size.y - 1 - row;
            for (int x = 0; x < size.x; ++x) {
                for (int dx = -1; dx <= 1; ++dx) Learn(x, y, dx, -direction);
                Learn(x, y, -1, 0);
            }
            for (int x = size.x - 1; x >= 0; --x) Learn(x, y, 1, 0);
        }
    }

    const Font::Coverage& coverage;
    glm::ivec2 size;
    std::vector<Vec2> ways;
};

std::vector<std::uint8_t> DistanceField(const Font::Coverage& coverage, glm::ivec2 texels) {
    const EdgeMap edges(coverage, texels * kOversampling);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            constexpr int kSamples = kOversampling * kOversampling;
            float depth = 0;
            for (int i = 0; i < kSamples; ++i) {
                depth += edges.Depth(x * kOversampling + i % kOversampling, y * kOversampling + i / kOversampling);
            }
            // Depth 0 gives 128, 12 pixels inside gives 191, and 24 or more in or out give 255 or
            // 0.
            bytes.push_back(std::uint8_t(std::lround(255 * Clamp01(0.5f + depth / kSamples / (2 * kMargin)))));
        }
    }
    return bytes;
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code) {
    const auto found = glyphs.find(code);
    return found != glyphs.end() ? found->second : glyphs[code] = Add(code);
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t code) {
    const Font::Coverage coverage = Font::Rasterize(code, kPixelsPerEm);
    if (coverage.pixels.empty()) return {};
    // Rounds up to whole texels: a width of 71 takes 71 + 48 = 119 pixels, so 60 texels.
    const glm::ivec2 size = (glm::ivec2{coverage.width, coverage.height} + 2 * kMargin + 1) / kOversampling;
    if (pen.x + size.x > kSide) pen = {0, pen.y + std::exchange(rowHeight, 0)};
    full = full || pen.y + size.y > kSide;
    if (full) return {};

    patches.push_back({pen.x, pen.y, size.x, size.y, DistanceField(coverage, size)});
    const Vec2 upperLeft = Vec2(coverage.left - kMargin, coverage.top + kMargin) / float(kPixelsPerEm);
    const Vec2 ems = Vec2{size} / float(kTexelsPerEm);
    // The field's rows run down while ems run up, so the box's lower corner pairs with the larger
    // v.
    const Glyph glyph{{upperLeft - Vec2{0, ems.y}, upperLeft + Vec2{ems.x, 0}},
                      {Vec2(pen.x, pen.y + size.y) / float(kSide), Vec2(pen.x + size.x, pen.y) / float(kSide)}};
    pen.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return glyph;
}

std::vector<GlyphAtlas::Patch> GlyphAtlas::TakePatches() { return std::exchange(patches, {}); }

void GlyphAtlas::MakeRoom() {
    if (full) *this = {};
}
