#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

/// What letters and icons share: a weight, an outline and a shadow, all as shares of their size.
class Lettering : public Graphic {
public:
    /// How much thicker than usual it is on every side. With the outline, at most 0.15.
    float weight = 0;
    float outline = 0;
    /// How far a copy in the outline's colour lies below.
    float shadow = 0;
    Color outlineColor = kBlack;

protected:
    /// Calls `draw(offset, growth, ink)` for the shadow and the outline, and then without ink for the face.
    template <class Draw> void InLayers(float size, Draw draw) const {
        const std::optional ink = outlineColor.WithAlpha(outlineColor.a * color.a);
        if (shadow > 0) draw(Vec2{0, -shadow * size}, (weight + outline) * size, ink);
        if (outline > 0) draw(Vec2{}, (weight + outline) * size, ink);
        draw(Vec2{}, weight * size, std::optional<Color>{});
    }
};

/// Letters in a rectangle. They shrink as far as it takes to fit, so nothing is ever cut off.
class Text final : public Lettering {
public:
    /// UTF-8. "<color=#RRGGBB>" and "</color>" colour what lies between them.
    std::string text;
    /// The largest size, in units to the em.
    float fontSize = 32;
    /// One of Anchor.
    Vec2 alignment = Anchor::Center;
    /// Breaks lines at blanks before it shrinks.
    bool wrap = false;

    /// The lines as they are drawn now.
    const TextLayout& Layout() const { return LayoutIn(GetRect().Size()); }
    /// The part of `seen`, the pixels over which its rectangle is drawn, that the words take up.
    Box2 WordsWithin(const Box2& seen) const;
    void Paint(Painter& painter, const Box2& box) const override;

private:
    const TextLayout& LayoutIn(Vec2 room) const;

    mutable std::tuple<std::string, float, Vec2, bool> laidOutFor;
    mutable TextLayout layout;
};

/// Where the screen's interface now shows words or controls, in pixels: what a picture over it keeps clear of
/// or passes behind. Faint words, and what a solid plate drawn later covers, do not count.
std::vector<Box2> ReadableOnScreen();

/// A sign of the icon font, as large as fits. The names are listed in assets/fonts/icons.txt.
class Icon final : public Lettering {
public:
    explicit Icon(std::string_view name) { Show(name); }

    /// Throws for a name that the font lacks.
    void Show(std::string_view name);
    void Paint(Painter& painter, const Box2& box) const override;

private:
    char32_t code = 0;
};
