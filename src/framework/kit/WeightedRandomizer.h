// Picks values in proportion to their weights, with the game's generator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace Quoril::Core::Runtime {

/// A value and how often it should come up.
template <class T> struct WeightedChance {
    T Value;
    int Weight = 0;
    /// The weights up to and including this one.
    float AdjustedWeight = 0;
};

/// A bag of weighted values.
template <class T> class WeightedRandomizer {
public:
    /// Room for `maxValue` values. A seed other than 0 re-seeds the game's generator.
    explicit WeightedRandomizer(int maxValue = 0, int seed = 0) : seed(seed) {
        elementList.reserve(std::size_t(std::max(maxValue, 0)));
        if (seed != 0) Random::Seed(std::uint64_t(seed));
    }

    /// Gives an equal value the new weight, or adds the value.
    void AddOrUpdateValue(const T& value, int weight) {
        if (WeightedChance<T>* found = Find(value)) {
            found->Weight = weight;
        } else {
            elementList.push_back({value, weight, 0});
        }
        totalWeight = 0;
        for (WeightedChance<T>& element : elementList) {
            totalWeight += element.Weight;
            element.AdjustedWeight = float(totalWeight);
        }
    }

    /// 0 for a value that is not there.
    int GetWeight(const T& value) const {
        const WeightedChance<T>* found = Find(value);
        return found ? found->Weight : 0;
    }
    std::optional<WeightedChance<T>> TryGetValue(const T& value) const {
        const WeightedChance<T>* found = Find(value);
        if (!found) return std::nullopt;
        return *found;
    }

    /// A value drawn by weight; T's default when there is nothing to draw.
    T GetRandom() const {
        const int draw = Random::Range(0, totalWeight);
        for (const WeightedChance<T>& element : elementList) {
            if (element.AdjustedWeight > float(draw)) return element.Value;
        }
        return T{};
    }

    /// Empties the bag.
    void ClearElementList() { elementList.clear(); }
    /// Kept for callers that set a seed; the game's generator is seeded once per run.
    void SetSeed(int) {}

    const std::vector<WeightedChance<T>>& ElementList() const { return elementList; }

private:
    const WeightedChance<T>* Find(const T& value) const {
        for (const WeightedChance<T>& element : elementList) {
            if (element.Value == value) return &element;
        }
        return nullptr;
    }
    WeightedChance<T>* Find(const T& value) { return const_cast<WeightedChance<T>*>(std::as_const(*this).Find(value)); }

    int seed;
    std::vector<WeightedChance<T>> elementList;
    int totalWeight = 0;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::WeightedChance;
using Quoril::Core::Runtime::WeightedRandomizer;
