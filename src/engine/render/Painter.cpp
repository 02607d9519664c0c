/*
 * Gathers flat shapes and characters as fans of vertices, then sorts the fans into few batches.
 * Shape, Sector and Glyph each append their vertices and close them with Fan, which records the
 * clip of that moment; the rest of the pen is already worked into the vertices, so it may change
 * between calls. TakeBatches then groups the fans without changing what covers what, and leaves
 * vertices and indices in batch order.
 */
#include "engine/render/Painter.h"

namespace {

/// Above this many pixels, cheaper shading repays the extra draw calls.
constexpr float kLargeArea = 100000;
/// How many batches a fan may move ahead of.
constexpr std::ptrdiff_t kLookBack = 16;

// Goes round the box, so that neighbours in the array share a side. Shape relies on it to build
// its frame, and Fan to get a convex outline.
std::array<Vec2, 4> CornersOf(const Box2& box) { return {box.min, box.At({1, 0}), box.max, box.At({0, 1})}; }

float RadiusOf(const Box2& box, const ShapeStyle& style) {
    return std::min({style.radius, box.Size().x / 2, box.Size().y / 2});
}

/// Boxes that only touch share no pixel: a pixel on the edge between two triangles belongs to one of them.
bool Overlap(const Box2& a, const Box2& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

Box2 Joined(const Box2& a, const Box2& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Box2 SeenBounds(std::span<const Painter::Vertex> corners, const Mat4& projection) {
    Box2 bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Painter::Vertex& corner : corners) {
        const Vec4 clipped = projection * Vec4{corner.position, 1};
        // A corner behind the eye may throw the fan anywhere.
        if (clipped.w <= 0) return {Vec2{-INFINITY}, Vec2{INFINITY}};
        const Vec2 seen = Vec2{clipped} / clipped.w;
        bounds = Joined(bounds, {seen, seen});
    }
    return bounds;
}

} // namespace

void Painter::Shape(const Box2& box, const ShapeStyle& style) {
    if (box.IsEmpty()) return;
    // Room outside the box for the outer half of the blur and one pixel of smooth edge.
    const float fringe = style.blur / 2 + 1 / pen.pixelsPerUnit;
    const Box2 whole = box.Grown(fringe);
    if (style.texture) return Piece(box, style, whole, Shading::Picture);

    // A corner cuts in by less than a third of its radius.
    const float rim = RadiusOf(box, style) / 3 + style.outline + style.blur / 2;
    // What is left is bare fill, clear of corners, outline, fade and lip. At one pixel per unit, a
    // box of 400 by 300 with radius 12 has a rim of 4 and a fringe of 1, so its core is 390 by
    // 290. That is 113100 pixels, enough to be split.
    Box2 core = box.Grown(-rim - fringe);
    core.min.y += style.lip;
    // A ring is drawn without its middle at any size.
    const bool filled = style.top.a > 0 || style.bottom.a > 0;
    const float pixels = core.Size().x * core.Size().y * pen.pixelsPerUnit * pen.pixelsPerUnit;
    if (core.IsEmpty() || (filled && pixels < kLargeArea)) return Piece(box, style, whole, Shading::Shape);
    // Without corners, outline, blur or lip there is nothing to work out for each pixel, so the
    // box itself is drawn, without a fringe.
    if (rim == 0 && style.lip == 0) return Piece(box, style, box, Shading::Plain);
    if (filled) Piece(box, style, core, Shading::Plain);
    // Four quads fill the space between the core and the outer box. They meet the core and each
    // other edge to edge, so no pixel is blended twice, which would show in a translucent shape.
    const std::array outer = CornersOf(whole), inner = CornersOf(core);
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        Piece(box, style, std::array{outer[i], outer[next], inner[next], inner[i]}, Shading::Shape);
    }
}

void Painter::Sector(const Box2& box, const ShapeStyle& style, float share) {
    if (box.IsEmpty() || share <= 0) return;
    const Vec2 half = box.Size() / 2.0f + 1 / pen.pixelsPerUnit;
    const auto onBorder = [&](float turns) {
        const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
        // Dividing by the larger part stretches the hand from the circle to the border of the box,
        // a pixel beyond its edge.
        return box.Center() + half * hand / std::max(std::abs(hand.x), std::abs(hand.y));
    };
    std::vector corners{box.Center(), onBorder(0)};
    // The box's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn, and those already swept are added.
    // A share of 0.5 gives the centre, the top, two corners and the bottom.
    for (float corner = 0.125f; corner < std::min(share, 1.0f); corner += 0.25f) corners.push_back(onBorder(corner));
    corners.push_back(onBorder(Clamp01(share)));
    Piece(box, style, corners, style.texture ? Shading::Picture : Shading::Shape);
}

void Painter::Piece(const Box2& box, const ShapeStyle& style, const Box2& part, Shading shading) {
    Piece(box, style, CornersOf(part), shading);
}

void Painter::Piece(const Box2& box, const ShapeStyle& style, std::span<const Vec2> corners, Shading shading) {
    const float pixels = pen.pixelsPerUnit, radius = RadiusOf(box, style);
    const Vec4 shape = Vec4{box.Size() / 2.0f - radius, radius, style.outline} * pixels;
    // The sharpness is at most 1, so an edge fades over at least one pixel even without blur.
    const Vec3 finish{style.lip * pixels, 1 / std::max(1.0f, style.blur * pixels), style.texture && pen.greyed};
    for (const Vec2& corner : corners) {
        const Vec2 share = (corner - box.min) / box.Size();
        const Vec2 uv = style.texture ? style.source.At(share) : Vec2{};
        const auto fill = Pack(Lerp(style.bottom, style.top, share.y));
        vertices.push_back({Vec3{pen.transform * Vec4{corner, 0, 1}}, Vec4{(corner - box.Center()) * pixels, uv}, shape,
                            finish, fill, Pack(style.outlineColor)});
    }
    Fan(int(corners.size()), shading, style.texture);
}

void Painter::Glyph(char32_t code, Vec2 origin, float size, Color color, float growth) {
    const GlyphAtlas::Glyph& glyph = atlas.Find(code);
    // Characters without a picture, such as a space, add no vertices.
    if (glyph.box.IsEmpty() || size <= 0) return;
    // The field's outermost texels are left out: they blend with the neighbours in the atlas.
    constexpr float kLeastTrim = 0.01f;
    const float pixels = pen.pixelsPerUnit, reach = GlyphAtlas::kReach * size;
    // Growth stops where the field ends, less the trim and half a pixel for the smooth edge;
    // beyond that the quad would cut the character off.
    growth = std::min(growth, std::max(0.0f, reach - kLeastTrim * size - 0.5f / pixels));
    // The margin that neither growth nor the smooth edge needs is cut away, measured in ems like
    // the glyph's box. Smaller quads overlap less, which lets more fans share a batch.
    const float trim = std::max(kLeastTrim, (reach - growth - 1 / pixels) / size);
    const auto fill = Pack(color);
    for (const Vec2& corner : CornersOf(glyph.box.Grown(-trim))) {
        const Vec2 uv = glyph.uv.At((corner - glyph.box.min) / glyph.box.Size());
        vertices.push_back({Vec3{pen.transform * Vec4{origin + corner * size, 0, 1}}, Vec4{0, 0, uv},
                            Vec4{0, 0, growth * pixels, 0}, Vec3{0, 1, 2 * reach * pixels}, fill, fill});
    }
    Fan(4, Shading::Edged, nullptr);
}

void Painter::Fan(int count, Shading shading, Texture* texture) {
    parts.push_back({shading, texture, pen.clip, std::uint32_t(vertices.size() - count), count});
}

std::vector<Painter::Batch> Painter::TakeBatches(const Mat4& projection) {
    struct Group {
        Batch batch;
        Box2 bounds;
        std::vector<std::size_t> members;
    };
    std::vector<Group> groups;
    std::vector<Box2> seen;
    seen.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        const Box2& box =
            seen.emplace_back(SeenBounds(std::span(vertices).subspan(part.first, part.count), projection));

        Group* into = nullptr;
        // Goes back from the newest group to one with the same state, and stops at a group that
        // the fan overlaps, as joining an older one would put it underneath. Two separate buttons
        // drawn as shape, text, shape, text thus need two batches instead of four.
        for (auto group = groups.rbegin(); group != groups.rend() && group - groups.rbegin() < kLookBack; ++group) {
            const Batch& batch = group->batch;
            // Tested before the overlap: within a group the fans keep their order, so joining one
            // that the fan covers is fine.
            if (batch.shading == part.shading && batch.texture == part.texture && batch.clip == part.clip) {
                into = &*group;
                break;
            }
            const auto covers = [&](std::size_t member) { return Overlap(seen[member], box); };
            // The joint bounds rule out most groups cheaply; they may also cover gaps, so the
            // members decide.
            if (Overlap(group->bounds, box) && std::ranges::any_of(group->members, covers)) break;
        }
        const auto takesShapes = [&](const Batch& last) {
            return last.shading == Shading::Edged && last.texture == part.texture && last.clip == part.clip;
        };
        // Only the last group will do here: the fan goes on at the very end and so passes nothing.
        if (!into && part.shading == Shading::Shape && !groups.empty() && takesShapes(groups.back().batch)) {
            into = &groups.back();
        }
        if (!into) into = &groups.emplace_back(Group{{part.shading, part.texture, part.clip}, box, {}});
        into->bounds = Joined(into->bounds, box);
        into->members.push_back(i);
    }

    // The vertices are put in the order of the batches as well: the driver shades every vertex between the
    // lowest and the highest index of a draw.
    std::vector<Batch> batches;
    spare.clear();
    for (Group& group : groups) {
        for (const std::size_t member : group.members) {
            const Part& part = parts[member];
            const auto first = std::uint32_t(spare.size());
            spare.insert(spare.end(), vertices.begin() + part.first, vertices.begin() + part.first + part.count);
            // A fan of n corners makes n - 2 triangles: four corners give 0 1 2 and 0 2 3, which
            // is six indices.
            for (std::uint32_t i = 2; i < std::uint32_t(part.count); ++i) {
                indices.insert(indices.end(), {first, first + i - 1, first + i});
            }
            group.batch.indexCount += 3 * (part.count - 2);
        }
        batches.push_back(group.batch);
    }
    vertices.swap(spare);
    // The parts' first indices refer to the old order of the vertices, so they must not outlive
    // the swap.
    parts.clear();
    return batches;
}

std::array<std::uint8_t, 4> Painter::Pack(Color color) const {
    if (pen.greyed) {
        const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        // Goes 92% of the way to a slightly bluish grey of the same lightness, which leaves a hint
        // of the colour.
        color = Lerp(color, Color{light * 0.95f, light, light * 1.08f, color.a}, 0.92f);
    }
    const float alpha = Clamp01(color.a * pen.alpha);
    // Multiplies by alpha after clamping: a full channel at alpha 0.5 becomes 128, and byte(1) is
    // alpha itself.
    const auto byte = [=](float channel) { return std::uint8_t(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}
