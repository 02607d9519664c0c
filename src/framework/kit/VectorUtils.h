// Shared vectors. The "P" constants are scales of flat interface items, so they keep z at 1.
#pragma once

#include "engine/base/Math.h"

namespace Quoril::Core::Runtime {

namespace Vector3Utils {
// Being inline, each constant is one object for the whole program, however many sources include
// this header.
inline const Vec3 Zero{0, 0, 0};
inline const Vec3 One{1, 1, 1};
// A factor of -1 mirrors that axis: One1 flips x, One2 flips y and One3 both, all at full size.
inline const Vec3 One1{-1, 1, 1};
inline const Vec3 OneP1{1.1f, 1.1f, 1};
inline const Vec3 One2{1, -1, 1};
inline const Vec3 One3{-1, -1, 1};
inline const Vec3 OneX{1, 0, 0};
inline const Vec3 OneY{0, 1, 0};
// Only y is set, unlike OneYP8 below, whose x and z are 1. Used as a scale, this would flatten the
// other two axes.
inline const Vec3 OneP5Y{0, 1.5f, 0};
inline const Vec3 ZeroYP5{0, 0.5f, 0};
inline const Vec3 OneYP8{1, 1.8f, 1};
inline const Vec3 ZeroYP2{0, 0.2f, 0};
inline const Vec3 ZeroYP3{0, 0.3f, 0};
inline const Vec3 ZeroYP4{0, 0.4f, 0};
inline const Vec3 OneP2{1.2f, 1.2f, 1};
inline const Vec3 OneP25{1.25f, 1.25f, 1};
inline const Vec3 OneP3{1.3f, 1.3f, 1};
inline const Vec3 OneP5{1.5f, 1.5f, 1};
inline const Vec3 OneP6{1.6f, 1.6f, 1};
inline const Vec3 OneP8{1.8f, 1.8f, 1};
inline const Vec3 ZeroP1{0.1f, 0.1f, 1};
inline const Vec3 ZeroP2{0.2f, 0.2f, 1};
inline const Vec3 ZeroP3{0.3f, 0.3f, 1};
inline const Vec3 ZeroP35{0.35f, 0.35f, 1};
inline const Vec3 ZeroP4{0.4f, 0.4f, 1};
inline const Vec3 ZeroP5{0.5f, 0.5f, 1};
inline const Vec3 ZeroP6{0.6f, 0.6f, 1};
inline const Vec3 ZeroP7{0.7f, 0.7f, 1};
inline const Vec3 ZeroP8{0.8f, 0.8f, 1};
inline const Vec3 ZeroP9{0.9f, 0.9f, 1};
/// Euler angles about z.
inline const Vec3 ZeroP30{0, 0, 30};
// As an orientation this equals no rotation at all. It makes a full turn only where the angles
// themselves are run from 0 to 360.
inline const Vec3 P360{0, 0, 360};
// Two and Three enlarge z as well, while TwoP2 and TwoP5 leave it at 1.
inline const Vec3 Two{2, 2, 2};
inline const Vec3 TwoP2{2.2f, 2.2f, 1};
inline const Vec3 TwoP5{2.5f, 2.5f, 1};
inline const Vec3 Three{3, 3, 3};
// Other and Other2 are small steps towards negative x, with y and z at 0.
inline const Vec3 Other{-0.15f, 0, 0};
inline const Vec3 Other2{-0.25f, 0, 0};

/// The straight-line distance.
inline float FastDistance(Vec3 start, Vec3 end) { return glm::length(end - start); }
/// Beyond `end` for a percent above 1, and before `start` below 0.
inline Vec3 FastLerp(Vec3 start, Vec3 end, float percent) { return start + (end - start) * percent; }
} // namespace Vector3Utils

namespace Vector2Utils {
inline const Vec2 Zero{0, 0};
} // namespace Vector2Utils

} // namespace Quoril::Core::Runtime

namespace Vector3Utils = Quoril::Core::Runtime::Vector3Utils;
namespace Vector2Utils = Quoril::Core::Runtime::Vector2Utils;
