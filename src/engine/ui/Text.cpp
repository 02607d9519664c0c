#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/render/Painter.h"

namespace {

/// How much thicker than the face has them letters and icons are drawn, in ems on every side.
constexpr float kLetterWeight = 0.018f;
constexpr float kIconWeight = 0.008f;

} // namespace

const TextLayout& Text::LayoutIn(Vec2 room) const {
    if (laidOutFor != std::tie(text, fontSize, room, wrap)) {
        laidOutFor = {text, fontSize, room, wrap};
        layout = TextLayout(text, fontSize, room, wrap);
    }
    return layout;
}

void Text::Paint(Painter& painter, const Box2& box) const {
    if (color.a <= 0) return;
    const float size = LayoutIn(box.Size()).size;
    // Capitals stand in the middle of their line.
    const float top = box.max.y - (box.Size().y - layout.Extent().y) * (1 - alignment.y);
    const float firstBaseline = top - size * (1 + Font::kCapHeight) / 2;
    InLayers(size, [&](Vec2 offset, float growth, std::optional<Color> ink) {
        Vec2 pen{0, firstBaseline};
        for (const TextLayout::Line& line : layout.lines) {
            pen.x = box.min.x + (box.Size().x - line.width * size) * alignment.x;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const TextLayout::Letter& letter = layout.letters[i];
                const Color face = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
                painter.Glyph(letter.code, pen + offset, size, ink.value_or(face), growth + kLetterWeight * size);
                pen.x += letter.advance * size;
            }
            pen.y -= TextLayout::kLineHeight * size;
        }
    });
}

void Icon::Show(std::string_view name) { code = Font::IconCode(name); }

void Icon::Paint(Painter& painter, const Box2& box) const {
    if (color.a <= 0) return;
    const float size = std::min(box.Size().x, box.Size().y);
    const Vec2 origin = box.Center() - Vec2{0.5f, Font::kIconMiddle} * size;
    InLayers(size, [&](Vec2 offset, float growth, std::optional<Color> ink) {
        painter.Glyph(code, origin + offset, size, ink.value_or(color), growth + kIconWeight * size);
    });
}
