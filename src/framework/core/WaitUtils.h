/*
 * Gives sequences one set of named, compile-time waits, so that they need not build their own;
 * being inline, each is a single object across the whole program. In the names, p stands for the
 * decimal point.
 */
#pragma once

#include "engine/scene/Sequence.h"

/// The waits that sequences share, all in game time. Wait0p66Sec and Wait1p3Sec are thirds of a second.
namespace Quoril::Core::Runtime::WaitUtils {

// The one wait here that is taken from EndOfFrame instead of a number of seconds.
inline constexpr Wait WaitForFrame = EndOfFrame;
inline constexpr Wait Wait0Sec{0};
inline constexpr Wait Wait0p001Sec{0.001f};
inline constexpr Wait Wait0p005Sec{0.005f};
inline constexpr Wait Wait0p01Sec{0.01f};
inline constexpr Wait Wait0p015Sec{0.015f};
inline constexpr Wait Wait0p02Sec{0.02f};
inline constexpr Wait Wait0p03Sec{0.03f};
inline constexpr Wait Wait0p05Sec{0.05f};
inline constexpr Wait Wait0p1Sec{0.1f};
inline constexpr Wait Wait0p12Sec{0.12f};
inline constexpr Wait Wait0p15Sec{0.15f};
inline constexpr Wait Wait0p2Sec{0.2f};
// Sec and Secs mean the same; both endings hold plain seconds.
inline constexpr Wait Wait0p25Secs{0.25f};
inline constexpr Wait Wait0p3Sec{0.3f};
inline constexpr Wait Wait0p35Sec{0.35f};
inline constexpr Wait Wait0p4Sec{0.4f};
inline constexpr Wait Wait0p5Sec{0.5f};
inline constexpr Wait Wait0p55Sec{0.55f};
inline constexpr Wait Wait0p6Sec{0.6f};
// Lasts 0.667 seconds, slightly more than its name says.
inline constexpr Wait Wait0p66Sec{0.667f};
inline constexpr Wait Wait0p7Sec{0.7f};
inline constexpr Wait Wait0p8Sec{0.8f};
inline constexpr Wait Wait0p9Sec{0.9f};
inline constexpr Wait Wait1Sec{1};
inline constexpr Wait Wait1p1Sec{1.1f};
inline constexpr Wait Wait1p2Sec{1.2f};
// Lasts 1.333 seconds, so it is not interchangeable with a literal 1.3.
inline constexpr Wait Wait1p3Sec{1.333f};
inline constexpr Wait Wait1p4Sec{1.4f};
inline constexpr Wait Wait1p5Sec{1.5f};
inline constexpr Wait Wait1p533Sec{1.533f};
inline constexpr Wait Wait1p6Sec{1.6f};
inline constexpr Wait Wait1p7Sec{1.7f};
inline constexpr Wait Wait1p8Sec{1.8f};
inline constexpr Wait Wait1p9Sec{1.9f};
inline constexpr Wait Wait2Secs{2};
inline constexpr Wait Wait3Secs{3};
inline constexpr Wait Wait3p5Secs{3.5f};
inline constexpr Wait Wait4Secs{4};
inline constexpr Wait Wait4p1Sec{4.1f};
inline constexpr Wait Wait4p65Secs{4.65f};
inline constexpr Wait Wait5Secs{5};
inline constexpr Wait Wait8Secs{8};
// The only length its name does not tell: 0.08 seconds, between Wait0p05Sec and Wait0p1Sec.
inline constexpr Wait Text{0.08f};

} // namespace Quoril::Core::Runtime::WaitUtils

namespace WaitUtils = Quoril::Core::Runtime::WaitUtils;
