/*
 * Folds the time into one round trip, then compares it with where each rest and crossing ends;
 * nothing is stored between calls.
 */
#include "game/scenery/ToAndFro.h"

#include <algorithm>
#include <cmath>

namespace ToAndFro {

namespace {
float Within(float time, float seconds, float restSeconds) {
    return std::fmod(std::max(time, 0.0f), RoundTrip(seconds, restSeconds));
}
} // namespace

// With `seconds` 4 and `restSeconds` 1, time 13 folds to 3 and gives (3 - 1) / 4 = 0.5.
float ShareAt(float time, float seconds, float restSeconds) {
    const float t = Within(time, seconds, restSeconds);
    const float there = restSeconds + seconds;
    if (t < restSeconds) return 0;
    if (t < there) return (t - restSeconds) / seconds;
    if (t < there + restSeconds) return 1;
    return 1 - (t - there - restSeconds) / seconds;
}

// Without a rest this is -1 even at the ends.
int RestingAt(float time, float seconds, float restSeconds) {
    const float t = Within(time, seconds, restSeconds);
    if (t < restSeconds) return 0;
    if (t >= restSeconds + seconds && t < 2 * restSeconds + seconds) return 1;
    return -1;
}

// For 4 and 1, time 5.25 leaves 2 + 4 - 5.25 = 0.75.
float RestLeft(float time, float seconds, float restSeconds) {
    const float t = Within(time, seconds, restSeconds);
    switch (RestingAt(time, seconds, restSeconds)) {
    case 0: return restSeconds - t;
    case 1: return 2 * restSeconds + seconds - t;
    default: return 0;
    }
}

} // namespace ToAndFro
