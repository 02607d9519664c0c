// What the game is drawn on, in pixels from the lower left corner. The window keeps it up to date;
// with no window it is whatever was last set.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"

struct ScreenSize {
    int width = 1280;
    int height = 720;

    static constexpr int kSmallest = 240;
    static constexpr int kLargest = 8192;
    /// Reads "1280x720". Nothing for other text, or a side outside the two limits.
    static std::optional<ScreenSize> Parse(std::string_view text);

    bool operator==(const ScreenSize&) const = default;
};

struct ScreenArea {
    Vec2 min;
    Vec2 max;
};

namespace Screen {

int Width();
int Height();
Vec2 Size();
/// Pixels for each density-independent unit, of which there are 160 to the inch.
float Density();
float Dpi();
/// The part that no notch or rounded corner hides.
ScreenArea SafeArea();

void SetSize(ScreenSize size);
void SetDensity(float pixelsPerUnit);
/// How many pixels are hidden at the left and bottom, and at the right and top.
void SetInsets(Vec2 leftAndBottom, Vec2 rightAndTop);

} // namespace Screen
