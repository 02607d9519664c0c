#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Playtest.h"

/// One scene to measure.
struct BenchEntry {
    /// "yard", or the name of a GameType.
    std::string name;
    /// Plays from the first frame to the scene's busiest moment.
    std::function<void(Playtest&)> enter{};
    /// Called before each measured frame, to keep the scene busy. It must run no frames itself.
    std::function<void(Playtest&)> drive{};
    std::function<void()> start = StartGame;
    /// For the median of a whole frame, in milliseconds.
    double frameBudget = 16.7;
};

/// Every entry, in the order they are measured.
std::vector<BenchEntry> BenchEntries();
