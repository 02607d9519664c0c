#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/base/Color.h"

/// A colour as the graphics driver takes it: a byte each of red, green, blue and alpha.
using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor Pack(Color color) {
    const auto byte = [](float channel) { return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
