/*
 * Turns one 64-bit state into whole numbers, fractions and points; each draw moves that state on,
 * so the order of calls decides what later draws give.
 */
#include "engine/base/Random.h"

#include "engine/base/Local.h"

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // The span is taken in 64 bits, since the distance between two ints can overflow an int.
    return int(low + std::int64_t(Next() % std::uint64_t(std::int64_t(high) - low)));
}

float RandomGenerator::Value() { return float(Next() >> 40) / float(1 << 24); }

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const float angle = Range(0.0f, 2 * kPi);
    const float height = Range(-1.0f, 1.0f);
    const float ring = std::sqrt(1 - height * height);
    return Vec3{ring * std::cos(angle), height, ring * std::sin(angle)} * std::cbrt(Value());
}

RandomGenerator& Random::Shared() { return Local<RandomGenerator>(); }
