// Moments as the player's device writes them: ISO 8601 local time with its offset from UTC, such as
// "2026-12-29T13:05:00+01:00". Times are seconds since 1970 (UTC).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace LocalDateTime {

/// To the whole second, in the device's time zone.
std::string Format(double unixSeconds);
/// Also takes a "Z" for UTC, fractions of a second, and no offset at all, which means the device's
/// time zone. Anything else, or a date that does not exist, gives nothing.
std::optional<double> Parse(std::string_view text);

} // namespace LocalDateTime
