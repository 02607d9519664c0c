#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/EnumNames.h"

/// The languages that the leaderboard tells its rows' countries by.
enum class DeviceLanguage : std::uint8_t {
    English,
    Chinese,
    Spanish,
    French,
    German,
    Japanese,
    Korean,
    Russian,
    Portuguese,
    Italian,
    Arabic,
    Hindi,
};

template <> inline constexpr int kEnumLimit<DeviceLanguage> = int(DeviceLanguage::Hindi) + 1;

/// One row of the leaderboard. The board and the items that show it share the row.
struct LeaderboardEntry {
    LeaderboardEntry(std::string name, int cups, int rank, bool isPlayer)
        : playerName(std::move(name)), cupPoints(cups), rank(rank), isPlayer(isPlayer) {}

    std::string playerName;
    int cupPoints = 0;
    /// 1 is the best.
    int rank = 0;
    /// Nothing sets it yet, so every row is of the first.
    DeviceLanguage country{};
    bool isPlayer = false;
};

using LeaderboardRow = std::shared_ptr<LeaderboardEntry>;
