// Dates and times of the wall clock, counted in whole seconds from the first of January 2015 at
// midnight. A DateTime carries no time zone: it reads as the device's local time.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quoril::Core::Runtime {

/// A local date and time, to the second.
using DateTime = std::chrono::sys_seconds;

/// A day of the week, Sunday 0 to Saturday 6.
using DayOfWeek = int;

namespace TimeUtils {

inline constexpr DateTime Jan1st2015{std::chrono::sys_days{std::chrono::year{2015} / 1 / 1}};
inline constexpr std::string_view dateFormat = "dd/MMM/yyyy";
inline constexpr std::string_view timeFormat = "HH:mm:ss";
inline constexpr int secondsPerDay = 86400;
inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 3600;
inline constexpr int secondPerWeek = 604800;

/// Seconds to add to the device's clock, as a server last said.
int& deltaSecondsWithServer();
/// Takes the server's time, in seconds since the epoch, as the right one.
void Setup(int currentTimeServer);

int GetCurrentTimeInSecond();
std::int64_t GetCurrentTimeInMilisecond();
/// The device's local time with the server's correction.
DateTime GetCurrentDateTime();

/// Seconds from the epoch to `date`; a date before it gives 0.
std::uint64_t ConvertToTimeInSecond(DateTime date);
std::int64_t ConvertToTimeInSecondLong(DateTime date);
DateTime ConvertToDateTime(int seconds);
DateTime ConvertToDateTimeLong(std::int64_t seconds);

/// The seconds of today's midnight.
std::int64_t GetTodayMidnightTimeInSecond();
std::int64_t GetMidnightTimeOfDate(DateTime date);
/// "dd/MMM/yyyy HH:mm:ss".
std::string GetDateTimeFormat();

DayOfWeek DayOf(DateTime date);
/// The next `dayOfWeek` after `from`: one to seven days later, at the same time of day.
DateTime NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek);
/// "Sunday" to "Saturday"; empty for anything else.
std::string_view GetDayOfWeekName(int day);
/// That day of the week of `date`, with weeks that run from Monday to Sunday.
DateTime GetThisWeekDay(DateTime date, DayOfWeek dayOfWeek);
DateTime GetNextWeekDay(DateTime date, DayOfWeek dayOfWeek);
DateTime GetPreviousWeekDay(DateTime date, DayOfWeek dayOfWeek);
/// Midnight of the last `startOfWeek` on or before `date`.
DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek);

/// A short duration: "1d:1h", "1h:1m", "1m 1s", "59s"; "0s" for nothing.
std::string FormatTime(std::int64_t seconds);

} // namespace TimeUtils

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::DateTime;
using Quoril::Core::Runtime::DayOfWeek;
namespace TimeUtils = Quoril::Core::Runtime::TimeUtils;
