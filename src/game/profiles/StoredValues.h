// Reading and writing progress so that a damaged value costs the player nothing but itself.
#pragma once

#include <limits>
#include <string_view>

/// One integer of the preference store.
struct StoredInt {
    /// The stored value; `fallback` when there is none, or, with a log line, when it is no integer or lies outside
    /// `lowest` to `highest`.
    int Read() const;
    /// A value that could not be read stays where it is until there is something new to write over it.
    void Write(int value) const;

    std::string_view key;
    int fallback = 0;
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

/// More than a level, a checkpoint or a count of plays can reach, with room to count on without overflowing.
inline constexpr int kMostProgress = 1'000'000;

/// Copies the text under `key` to `key` + "_unreadable", before the game writes over what it could not read.
void SetAsideUnreadable(std::string_view key);

/// The sum, held at the limits of an int.
int SaturatingAdd(int a, int b);
