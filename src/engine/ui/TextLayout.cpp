/*
 * Turns tagged UTF-8 into letters measured in ems, then groups them into lines and settles the
 * size at which they fit. Because advances do not depend on the size, the text is read once and
 * only the line breaking is repeated as the size shrinks. Break needs the letters that Read leaves
 * behind, and Extent needs the lines that Break leaves behind.
 */
#include "engine/ui/TextLayout.h"

#include <bit>
#include <limits>

#include "engine/render/Font.h"

namespace {

/// Extra room between letters, which are drawn thicker than the face has them.
constexpr float kTracking = 0.025f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedSize = 6;
constexpr std::string_view kOpenTag = "<color=", kCloseTag = "</color>";

/// Takes a tag off the front of `text`, if there is one, and applies it to the stack of colours.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    if (text.starts_with(kCloseTag)) {
        // A closing tag with no colour open is still swallowed, so it never shows as letters.
        if (!colors.empty()) colors.pop_back();
        text.remove_prefix(kCloseTag.size());
        return true;
    }
    if (!text.starts_with(kOpenTag)) return false;
    const std::size_t end = text.find('>');
    if (end == text.npos) return false;
    const std::optional<Color> color = Color::Parse(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    // Nothing has been taken off yet, so a tag whose colour does not parse is read as ordinary
    // letters.
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

/// Takes one character off the front; a malformed byte reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    // For the bytes C3 A9, length is 2, the lead keeps 3, and 3 << 6 | 0x29 gives E9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text` and starts the next character: C3 41 reads as "?" and
        // then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

} // namespace

TextLayout::TextLayout(std::string_view text, float largestSize, Vec2 room, bool wrap) : size(largestSize) {
    Read(text);
    const auto fits = [&] { return Extent().x <= room.x && Extent().y <= room.y; };
    Break(wrap ? room.x / size : std::numeric_limits<float>::max());
    while (wrap && !fits() && size > kSmallestWrappedSize) {
        size *= kShrinkStep;
        // A smaller size gives longer lines in ems: 320 units hold 10 ems at 32, but about 10.6 at
        // 30.08.
        Break(room.x / size);
    }
    if (fits()) return;
    // The last resort keeps the line breaks and scales everything: an extent of 400 by 40 in a
    // room of 200 by 100 gives shares of 0.5 and 2.5, so the size is halved.
    const Vec2 share = room / glm::max(Extent(), 1e-3f);
    size *= Clamp01(std::min(share.x, share.y));
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

Vec2 TextLayout::Extent() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    // The first line counts as one em and each further one adds kLineHeight: three lines at size
    // 10 are 34 units high.
    return Vec2{widest, 1 + kLineHeight * (float(lines.size()) - 1)} * size;
}

void TextLayout::Read(std::string_view text) {
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        const char32_t code = TakeCharacter(text);
        Letter& letter = letters.emplace_back(Letter{code, code == '\n' ? 0 : Font::Advance(code) + kTracking});
        if (!colors.empty()) letter.color = colors.back();
    }
}

// Lines break at blanks only: a word that is too long makes the text shrink instead.
void TextLayout::Break(float widestLine) {
    lines.clear();
    Line line{0, 0, 0};
    std::optional<Line> upToBlank;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].code;
        // Taken before the blank is added, so its end is the blank's own index and its width
        // leaves the blank out.
        if (code == ' ' || code == '\n') upToBlank = line;
        line.end = i + 1;
        line.width += letters[i].advance;
        if (upToBlank && (code == '\n' || (code != ' ' && line.width > widestLine))) {
            lines.push_back(*upToBlank);
            line.begin = upToBlank->end + 1;
            // With advances of 1 and room for 4, "ab cd" overflows at "d" with a width of 5; "ab"
            // is pushed, and 5 - (2 + 1) leaves 2 for "cd".
            line.width -= upToBlank->width + letters[upToBlank->end].advance;
            upToBlank.reset();
        }
    }
    lines.push_back(line);
}
