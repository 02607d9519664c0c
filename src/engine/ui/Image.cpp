/*
 * Works out the style, the box and the part of the texture for one shape and hands them to the
 * Painter. Paint leaves early if nothing would show, then fits the picture, draws the shadow, and
 * last the shape: whole, as a sector, or cut to a straight part.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace {

constexpr float kOutlineDarkness = 0.55f;
constexpr float kShadowAlpha = 0.3f;

/// The part that is drawn, as shares of the whole.
Box2 FilledPart(Image::FillFrom from, float amount) {
    switch (from) {
    case Image::FillFrom::Right: return {{1 - amount, 0}, {1, 1}};
    case Image::FillFrom::Bottom: return {{0, 0}, {1, amount}};
    default: return {{0, 0}, {amount, 1}};
    }
}

Box2 PartOf(const Box2& whole, const Box2& shares) { return {whole.At(shares.min), whole.At(shares.max)}; }

} // namespace

void Image::Paint(Painter& painter, const Box2& room) const {
    if (fillAmount <= 0 || room.IsEmpty() || (needsTexture && !texture)) return;
    const Color edge = outlineColor.value_or(color.Darker(kOutlineDarkness));
    ShapeStyle style{.top = hollow ? kClear : color,
                     .bottom = hollow ? kClear : bottomColor.value_or(color.Darker(shade)),
                     .radius = radius,
                     .outline = outline,
                     .outlineColor = hollow ? color : edge,
                     .lip = lip,
                     .texture = texture.get()};
    if (color.a <= 0 && style.bottom.a <= 0 && (outline <= 0 || style.outlineColor.a <= 0)) return;

    Box2 box = room;
    if (texture && fit != Fit::Stretch) {
        const Vec2 picture = texture->Size();
        const Vec2 scale = room.Size() / picture;
        // A square picture of 50 in a room of 200 x 100 has scales 4 and 2. Inside takes the 2 and
        // draws 100 x 100; Cover keeps the whole box and shows the full width but only the middle
        // half of the height.
        if (fit == Fit::Inside) box = Box2::Around(room.Center(), picture * std::min(scale.x, scale.y));
        if (fit == Fit::Cover) style.source = Box2::Around(Anchor::Center, scale / std::max(scale.x, scale.y));
    }
    if (shadow > 0) {
        const Color dark = kBlack.WithAlpha(kShadowAlpha * color.a);
        // Drawn first so that the shape covers it. It takes the form of the full box even when the
        // image is partly filled.
        painter.Shape(box.Moved({0, -shadow}), {.top = dark, .bottom = dark, .radius = radius, .blur = 2 * shadow});
    }
    if (fillAmount >= 1) return painter.Shape(box, style);
    if (fillFrom == FillFrom::Radial) return painter.Sector(box, style, fillAmount);
    const Box2 part = FilledPart(fillFrom, fillAmount);
    // Box and source are cut by the same shares, so a partly filled picture is cropped, not
    // squeezed.
    style.source = PartOf(style.source, part);
    painter.Shape(PartOf(box, part), style);
}
