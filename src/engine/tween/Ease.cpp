/*
 * Turns a share of time into a share of the way. Each shape has just one ease-in formula; Eased
 * picks the shape and derives the out and in-out forms by mirroring it. The order of Shape must
 * match the threes in Ease, since one is computed from the other.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace {

enum class Shape { Sine, Quad, Cubic, Quart, Quint, Back, Elastic, Bounce };

/// A ball dropped at 0 that has come to rest at 1.
float Bounce(float t) {
    // Each arc is a parabola, and the lowest of the four is the one the ball is on.
    const auto arc = [t](float peakAt, float peak) { return peak + 7.5625f * (t - peakAt) * (t - peakAt); };
    return std::min({arc(0, 0), arc(1.5f / 2.75f, 0.75f), arc(2.25f / 2.75f, 0.9375f), arc(2.625f / 2.75f, 0.984375f)});
}

float EaseIn(Shape shape, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (shape) {
    case Shape::Sine: return 1 - std::cos(t * kPi / 2);
    case Shape::Quad: return t * t;
    case Shape::Cubic: return t * t * t;
    case Shape::Quart: return t * t * t * t;
    case Shape::Quint: return t * t * t * t * t;
    case Shape::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Shape::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Shape::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because Elastic does not reach exactly 0 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutCubic is 8, so index is 7: 7 / 3 gives shape 2, Cubic, and remainder 1 means out.
    const int index = int(ease) - 1;
    const auto shape = Shape(index / 3);
    if (index % 3 == 0) return EaseIn(shape, t);
    if (index % 3 == 1) return 1 - EaseIn(shape, 1 - t);
    return t < 0.5f ? EaseIn(shape, 2 * t) / 2 : 1 - EaseIn(shape, 2 - 2 * t) / 2;
}
