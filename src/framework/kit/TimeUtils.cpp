/*
 * Turns the device's clock into local seconds since Jan1st2015 and corrects them by one shared
 * offset. Setup stores that offset, which starts at 0, and the functions for the current time add
 * it last, after reading the clock through DeviceLocalSeconds. The conversions and calendar
 * functions work on the DateTime they are given and never read the clock, except for today's
 * midnight, which starts from the corrected time.
 */
#include "framework/kit/TimeUtils.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <ctime>

#include "engine/base/Local.h"
#include "engine/base/Time.h"

namespace Quoril::Core::Runtime::TimeUtils {

using namespace std::chrono;

namespace {

struct Correction {
    int seconds = 0;
};

/// The device's local time, in seconds as if local time were UTC.
double DeviceLocalSeconds() {
    const double unixSeconds = Time::UnixNow();
    const std::time_t whole = std::time_t(std::floor(unixSeconds));
    std::tm local{};
    localtime_r(&whole, &local);
    // Keeps the fraction of a second, which GetCurrentTimeInMilisecond needs. The zone offset is
    // the one in force at that moment, daylight saving included.
    return unixSeconds + double(local.tm_gmtoff);
}

std::int64_t DeviceSecondsSinceEpoch() {
    return std::int64_t(std::floor(DeviceLocalSeconds())) - Jan1st2015.time_since_epoch().count();
}

sys_days DayStart(DateTime date) { return floor<days>(date); }

/// Monday 1 to Sunday 7.
int IsoDay(DateTime date) { return int(weekday(DayStart(date)).iso_encoding()); }
// Sunday moves from 0 to 7 so that it ends the week, as it does in the ISO numbering above.
int IsoDay(DayOfWeek day) { return day == 0 ? 7 : day; }

} // namespace

int& deltaSecondsWithServer() { return Local<Correction>().seconds; }

// Measures against the uncorrected clock, so a repeated call replaces the offset instead of adding
// to it: server 1000 and device 990 store 10.
void Setup(int currentTimeServer) { deltaSecondsWithServer() = int(currentTimeServer - DeviceSecondsSinceEpoch()); }

int GetCurrentTimeInSecond() { return int(DeviceSecondsSinceEpoch() + deltaSecondsWithServer()); }

std::int64_t GetCurrentTimeInMilisecond() {
    const double local = DeviceLocalSeconds() - double(Jan1st2015.time_since_epoch().count());
    return std::int64_t(std::floor(local * 1000)) + 1000 * std::int64_t{deltaSecondsWithServer()};
}

DateTime GetCurrentDateTime() {
    return DateTime{seconds{std::int64_t(std::floor(DeviceLocalSeconds())) + deltaSecondsWithServer()}};
}

std::uint64_t ConvertToTimeInSecond(DateTime date) {
    const std::int64_t value = ConvertToTimeInSecondLong(date);
    // Cast directly, a negative count would wrap to a huge unsigned number.
    return value < 0 ? 0 : std::uint64_t(value);
}

std::int64_t ConvertToTimeInSecondLong(DateTime date) { return (date - Jan1st2015).count(); }

DateTime ConvertToDateTime(int seconds) { return ConvertToDateTimeLong(seconds); }

DateTime ConvertToDateTimeLong(std::int64_t value) { return Jan1st2015 + seconds{value}; }

std::int64_t GetTodayMidnightTimeInSecond() { return GetMidnightTimeOfDate(GetCurrentDateTime()); }

std::int64_t GetMidnightTimeOfDate(DateTime date) { return ConvertToTimeInSecondLong(DayStart(date)); }

std::string GetDateTimeFormat() { return fmt::format("{} {}", dateFormat, timeFormat); }

DayOfWeek DayOf(DateTime date) { return DayOfWeek(weekday(DayStart(date)).c_encoding()); }

DateTime NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek) {
    const int today = DayOf(from);
    // Strictly later: from Wednesday (3), Friday is 5 - 3 = 2 days ahead, Monday 1 + 7 - 3 = 5,
    // and Wednesday itself 7.
    const int ahead = dayOfWeek > today ? dayOfWeek - today : dayOfWeek + 7 - today;
    return from + days{ahead};
}

std::string_view GetDayOfWeekName(int day) {
    static constexpr std::array<std::string_view, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                            "Thursday", "Friday", "Saturday"};
    return day >= 0 && day < 7 ? kNames[std::size_t(day)] : std::string_view{};
}

// From a Sunday, Monday is 1 - 7 = -6 days away, in the week that this Sunday ends. The time of
// day stays.
DateTime GetThisWeekDay(DateTime date, DayOfWeek dayOfWeek) { return date + days{IsoDay(dayOfWeek) - IsoDay(date)}; }

DateTime GetNextWeekDay(DateTime date, DayOfWeek dayOfWeek) { return GetThisWeekDay(date, dayOfWeek) + days{7}; }

DateTime GetPreviousWeekDay(DateTime date, DayOfWeek dayOfWeek) { return GetThisWeekDay(date, dayOfWeek) - days{7}; }

DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek) {
    // In C++ the remainder keeps its sign, hence the added 7: a Sunday in weeks that start on
    // Monday gives -1, then 6 days back.
    const int back = ((DayOf(date) - startOfWeek) % 7 + 7) % 7;
    return DayStart(date) - days{back};
}

// Shows at most two units and drops the rest without rounding: 90061 seconds are 1d 1h 1m 1s and
// read "1d:1h".
std::string FormatTime(std::int64_t total) {
    if (total <= 0) return "0s";
    const std::int64_t d = total / secondsPerDay;
    const std::int64_t h = total % secondsPerDay / secondsPerHour;
    const std::int64_t m = total % secondsPerHour / secondsPerMinute;
    const std::int64_t s = total % secondsPerMinute;
    std::string text;
    if (d > 0) text += fmt::format("{}d:", d);
    if (h > 0) {
        text += fmt::format("{}h", h);
        if (d > 0) return text;
        text += ":";
    }
    if (m > 0) {
        text += fmt::format("{}m", m);
        if (d > 0 || h > 0) return text;
        text += " ";
    }
    if (s > 0) text += fmt::format("{}s", s);
    return text;
}

} // namespace Quoril::Core::Runtime::TimeUtils
