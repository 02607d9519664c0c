/*
 * Holds the screen's size, density and hidden margins, and reads a size from text. Setters and
 * getters share one ScreenState; Dpi and SafeArea are worked out from it at each call, so they
 * cannot lag behind a change.
 */
#include "engine/platform/Screen.h"

#include <charconv>

#include "engine/base/Local.h"

namespace {

constexpr float kUnitsPerInch = 160;

struct ScreenState {
    ScreenSize size;
    float density = 1;
    Vec2 lowInsets;
    Vec2 highInsets;
};

ScreenState& State() { return Local<ScreenState>(); }

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool fits = side >= ScreenSize::kSmallest && side <= ScreenSize::kLargest;
    // The number must fill the whole text: "720p" stops at the p and fails, as does the "720x2"
    // left over from "1280x720x2".
    return error == std::errc{} && end == text.end() && fits ? std::optional(side) : std::nullopt;
}

} // namespace

std::optional<ScreenSize> ScreenSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return ScreenSize{*width, *height};
}

int Screen::Width() { return State().size.width; }
int Screen::Height() { return State().size.height; }
Vec2 Screen::Size() { return {Width(), Height()}; }
float Screen::Density() { return State().density; }
float Screen::Dpi() { return Density() * kUnitsPerInch; }
// On 1280x720 with insets (40, 0) and (40, 20), this runs from (40, 0) to (1240, 700).
ScreenArea Screen::SafeArea() { return {State().lowInsets, Size() - State().highInsets}; }

// No side drops below 1, so dividing by one is never a division by zero.
void Screen::SetSize(ScreenSize size) { State().size = {std::max(size.width, 1), std::max(size.height, 1)}; }
void Screen::SetDensity(float pixelsPerUnit) { State().density = pixelsPerUnit; }

void Screen::SetInsets(Vec2 leftAndBottom, Vec2 rightAndTop) {
    State().lowInsets = leftAndBottom;
    State().highInsets = rightAndTop;
}
