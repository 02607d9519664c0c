// The interface's one face: its letters, and its icons as further characters. Lengths are in ems.
// Nothing here needs a GL context.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Font {

/// The height of a capital letter.
inline constexpr float kCapHeight = 0.7f;
/// How far above the baseline the middle of an icon lies. An icon is one em square.
inline constexpr float kIconMiddle = 0.375f;

/// How much of each pixel a character covers, from the top row down.
struct Coverage {
    int width = 0;
    int height = 0;
    /// The upper left corner, in pixels from the character's origin, with y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// The character that shows the icon of that name; throws if there is none.
char32_t IconCode(std::string_view name);
/// How far the pen moves on. A character that the face lacks is a question mark.
float Advance(char32_t code);
Coverage Rasterize(char32_t code, int pixelsPerEm);

} // namespace Font
