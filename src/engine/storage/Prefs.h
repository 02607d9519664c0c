// The preference store: integers, floats and text by key, in prefs.sqlite in the engine's data folder,
// or in memory alone when there is none. Reads come from memory. Whatever a frame changed is written
// in one transaction at its end, so a kill never leaves half of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What a key holds. Unreadable is anything the game cannot have written, such as an integer too
/// large for an int; it stays in the file until the key is set or deleted.
enum class PrefKind { Missing, Int, Float, Text, Unreadable };

namespace Prefs {

/// Opens the store now instead of on first use. Throws FatalError when another copy of the game is
/// using the data folder, or when a sound save is there but cannot be read.
void Open();

// A key that is missing, or holds another kind of value, gives `fallback`.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

// A key may change its kind. Setting the value that it already has writes nothing.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

PrefKind KindOf(std::string_view key);
inline bool HasKey(std::string_view key) { return KindOf(key) != PrefKind::Missing; }
/// Whether the key holds something, but not a value of that kind.
inline bool HoldsOtherThan(std::string_view key, PrefKind kind) { return HasKey(key) && KindOf(key) != kind; }
void DeleteKey(std::string_view key);
void DeleteAll();

/// Has the changes written by this frame's end even if the store is waiting out a failed write.
void Flush();

/// The oldest message for the player that has not been taken yet: that a damaged save was set aside,
/// or that progress cannot be saved. Each is also logged.
std::optional<std::string> TakeNotice();

} // namespace Prefs
