#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// A UTF-8 text with colour tags, broken into lines at the largest size that fits.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// In ems.
        float advance;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t begin, end;
        /// In ems.
        float width;
    };
    /// From one baseline to the next, in ems.
    static constexpr float kLineHeight = 1.2f;

    TextLayout() = default;
    TextLayout(std::string_view text, float largestSize, Vec2 room, bool wrap);

    static std::string WithoutTags(std::string_view text);
    /// The units that the lines take up.
    Vec2 Extent() const;

    std::vector<Letter> letters;
    std::vector<Line> lines;
    /// Units to the em.
    float size = 0;

private:
    void Read(std::string_view text);
    void Break(float widestLine);
};
