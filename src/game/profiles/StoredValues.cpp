/*
 * Stored integers pass a check of kind and range on the way in, and text of the wrong kind is
 * copied aside before a write replaces it.
 */
#include "game/profiles/StoredValues.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

int StoredInt::Read() const {
    const int value = Prefs::GetInt(key, fallback);
    if (value >= lowest && value <= highest && !Prefs::HoldsOtherThan(key, PrefKind::Int)) return value;
    Log::Warning("The stored \"{}\" cannot be used; it counts as {}.", key, fallback);
    return fallback;
}

void StoredInt::Write(int value) const {
    if (Prefs::HoldsOtherThan(key, PrefKind::Int)) {
        // Read gave the fallback for this damaged value, so writing it back would bring nothing
        // new and cost the original.
        if (value == fallback) return;
        SetAsideUnreadable(key);
    }
    Prefs::SetInt(key, value);
}

void SetAsideUnreadable(std::string_view key) {
    if (Prefs::KindOf(key) == PrefKind::Text) Prefs::SetString(std::string(key) + "_unreadable", Prefs::GetString(key));
}

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow: 2147483647 + 1 is clamped back
    // to 2147483647.
    return int(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}
