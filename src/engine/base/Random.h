#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/base/Math.h"

/// A generator that gives the same draws for the same seed on every machine. Make one for what must
/// not disturb the game's own draws, such as particles and scenery.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    /// From `low` up to but not including `high`; `low` when there is nothing between them.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// In 0..1.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One element of a list that is not empty.
    template <class List> decltype(auto) Pick(List&& list) {
        if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
        return list[Range(0, int(std::size(list)))];
    }

private:
    std::uint64_t state;
};

/// The engine's shared generator, from which every rule of the game draws.
namespace Random {
RandomGenerator& Shared();
inline void Seed(std::uint64_t seed) { Shared() = RandomGenerator(seed); }
inline int Range(int low, int high) { return Shared().Range(low, high); }
inline float Range(float low, float high) { return Shared().Range(low, high); }
inline float Value() { return Shared().Value(); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
template <class List> decltype(auto) Pick(List&& list) { return Shared().Pick(list); }
} // namespace Random
