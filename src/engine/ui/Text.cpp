#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace {

/// How much thicker than the face has them letters and icons are drawn, in ems on every side.
constexpr float kLetterWeight = 0.018f;
constexpr float kIconWeight = 0.008f;
/// Words fainter than this do not count as seen.
constexpr float kSeenAlpha = 0.05f;
/// A plate as opaque as this hides the words under it.
constexpr float kSolidAlpha = 0.9f;

/// Adds to `out` what `over` leaves of `box`: up to four pieces round it.
void AddUncovered(const Box2& box, const Box2& over, std::vector<Box2>& out) {
    if (over.min.x >= box.max.x || box.min.x >= over.max.x || over.min.y >= box.max.y || box.min.y >= over.max.y) {
        out.push_back(box);
        return;
    }
    const float left = std::max(box.min.x, over.min.x), right = std::min(box.max.x, over.max.x);
    if (over.min.x > box.min.x) out.push_back({box.min, {over.min.x, box.max.y}});
    if (over.max.x < box.max.x) out.push_back({{over.max.x, box.min.y}, box.max});
    if (over.min.y > box.min.y) out.push_back({{left, box.min.y}, {right, over.min.y}});
    if (over.max.y < box.max.y) out.push_back({{left, over.max.y}, {right, box.max.y}});
}

} // namespace

const TextLayout& Text::LayoutIn(Vec2 room) const {
    if (laidOutFor != std::tie(text, fontSize, room, wrap)) {
        laidOutFor = {text, fontSize, room, wrap};
        layout = TextLayout(text, fontSize, room, wrap);
    }
    return layout;
}

std::vector<Box2> ReadableOnScreen() {
    std::vector<Box2> seen;
    const UiTree screen = UiSystem::Get().OnScreen(UiTree::Purpose::Drawing);
    for (const UiTree::Node& node : screen.Nodes()) {
        // What lies under a popup's body, or under any other solid plate drawn later, is not seen. A picture
        // may be clear in parts.
        const auto* plate = dynamic_cast<const Image*>(node.graphic);
        if (plate && !plate->texture && !plate->needsTexture && !plate->hollow && plate->fillAmount >= 1 &&
            node.alpha * plate->color.a >= kSolidAlpha) {
            std::vector<Box2> uncovered;
            for (const Box2& box : seen) AddUncovered(box, node.SeenBounds(), uncovered);
            seen = std::move(uncovered);
        }
        // A control that draws nothing, such as the area that turns the camera, shows nothing to read.
        if (node.control && node.graphic) {
            seen.push_back(node.SeenBounds());
        } else if (const auto* text = dynamic_cast<const Text*>(node.graphic);
                   text && !text->text.empty() && node.alpha * text->color.a >= kSeenAlpha) {
            seen.push_back(text->WordsWithin(node.SeenBounds()));
        }
    }
    return seen;
}

Box2 Text::WordsWithin(const Box2& seen) const {
    const Vec2 room = GetRect().Size();
    if (room.x <= 0 || room.y <= 0) return seen;
    const Vec2 spare = (room - glm::min(Layout().Extent(), room)) * seen.Size() / room;
    return {seen.min + spare * alignment, seen.max - spare * (1.0f - alignment)};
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
