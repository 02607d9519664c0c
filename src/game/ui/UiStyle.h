// The look of the game's interface. Colour carries meaning: green goes on, gold rewards, blue can be
// used, red closes or hurts, and purple shows an ad.
#pragma once

#include <memory>

#include "engine/base/Color.h"

class Texture;

namespace Palette {
inline constexpr Color Green = Color::Hex(0x58D23C);
inline constexpr Color Blue = Color::Hex(0x35A8FF);
inline constexpr Color Gold = Color::Hex(0xFFCB2B);
inline constexpr Color Orange = Color::Hex(0xFF9330);
inline constexpr Color Red = Color::Hex(0xFF5360);
inline constexpr Color Pink = Color::Hex(0xFF74BC);
inline constexpr Color Purple = Color::Hex(0xA76BFF);
inline constexpr Color Teal = Color::Hex(0x26D3C0);
inline constexpr Color Grey = Color::Hex(0x9FAECB);
/// Outlines, and letters on paper.
inline constexpr Color Ink = Color::Hex(0x232B58);
inline constexpr Color FadedInk = Color::Hex(0x66719E);
/// A popup's body, and what is sunk into it.
inline constexpr Color Paper = Color::Hex(0xF7FAFF);
inline constexpr Color Well = Color::Hex(0xD3E2F7);
/// Behind letters over the world.
inline constexpr Color Smoke = Ink.WithAlpha(0.6f);
} // namespace Palette

struct TextStyle {
    float size = 32;
    Color color = kWhite;
    /// With a dark outline and shadow, it can be read on anything.
    bool outlined = true;
    bool wrap = false;

    constexpr TextStyle Sized(float value) const { return {value, color, outlined, wrap}; }
    constexpr TextStyle Tinted(Color value) const { return {size, value, outlined, wrap}; }
    constexpr TextStyle Wrapped() const { return {size, color, outlined, true}; }
};

namespace TextStyles {
/// Countdowns, and "GO!".
inline constexpr TextStyle Huge{120, Palette::Gold};
inline constexpr TextStyle Title{52};
inline constexpr TextStyle Label{34};
inline constexpr TextStyle Small{24};
// Dark letters for paper and cards.
inline constexpr TextStyle Body{30, Palette::Ink, false, true};
inline constexpr TextStyle Note{22, Palette::FadedInk, false, true};
} // namespace TextStyles

std::shared_ptr<Texture> CoinPicture();
std::shared_ptr<Texture> CupPicture();
/// White rays that fade outwards, to tint and turn behind a prize.
std::shared_ptr<Texture> RaysPicture();
