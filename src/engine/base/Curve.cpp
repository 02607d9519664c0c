/*
 * Joins neighbouring keys with cubic pieces, whose slopes SlopeAt derives from the straight lines
 * between keys.
 */
#include "engine/base/Curve.h"

#include <algorithm>

float Curve::SlopeAt(std::size_t index) const {
    const auto chord = [this](std::size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
    };
    if (index == 0) return chord(0);
    if (index + 1 == keys.size()) return chord(index - 1);
    const float before = chord(index - 1), after = chord(index);
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. Where the curve turns
    // or one side is flat, 0 prevents overshoot.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Negated so that a NaN time also ends here, before the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}
