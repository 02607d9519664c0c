#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The game's log, written to standard error. A message is taken as it stands; with further
/// arguments it is a format string.
namespace Log {

/// A Notice is for the player or about a fault, and is written even while the log is off.
enum class Level { Info, Warning, Error, Notice };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
void SetEnabled(bool enabled);
bool IsEnabled();
/// Sends every message, also those of a log that is off, to `sink` in place of standard error.
void Redirect(Sink sink);

template <Level level> struct Writer {
    void operator()(std::string_view message) const { Write(level, message); }
    template <class First, class... Rest>
    void operator()(std::string_view format, const First& first, const Rest&... rest) const {
        Write(level, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

inline constexpr Writer<Level::Info> Info;
inline constexpr Writer<Level::Warning> Warning;
inline constexpr Writer<Level::Error> Error;
inline constexpr Writer<Level::Notice> Notice;

} // namespace Log
