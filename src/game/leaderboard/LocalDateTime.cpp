/*
 * Converts between seconds since 1970 and ISO 8601 text. Format lets the system split the moment
 * into local fields and writes the offset beside them. Parse eats the text from the front with
 * TakeNumber and Take, counts the fields as if they were UTC, and then subtracts the offset that
 * was written or, when there is none, the device's own.
 */
#include "game/leaderboard/LocalDateTime.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

namespace {

constexpr long long kSecondsADay = 86400;

// The days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long year, int month, int day) {
    // Years are counted from March, which puts the leap day at the end. January and February so
    // belong to the year before: 1970-01-01 is day 306 of 1969, and the sum 584388 + 135080 -
    // 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so a negative year is shifted to round down: January of year
    // 0 counts as year -1 and falls in era -1.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The month must be 1 to 12, which Parse checks first. 2000 is a leap year and 1900 is not.
int DaysInMonth(long long year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

/// Reads exactly `digits` decimal digits from the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, std::size_t digits) {
    if (text.size() < digits) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    // Reading stops at the first character that is not a digit, so "7:" is refused where two
    // digits are due. The text moves on only after success.
    if (error != std::errc() || end != text.data() + digits) return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

bool Take(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) return false;
    text.remove_prefix(1);
    return true;
}

long OffsetOfLocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local.tm_gmtoff;
}

} // namespace

std::string LocalDateTime::Format(double unixSeconds) {
    // Rounds down before 1970 too: -0.5 becomes -1, the last second of 1969 in UTC, where a plain
    // cast would give 0.
    const auto moment = std::time_t(std::floor(unixSeconds));
    std::tm local{};
    localtime_r(&moment, &local);
    // The sign is written separately, so the size is taken first: -12600 seconds become 210
    // minutes and print as "-03:30".
    const long offsetMinutes = std::labs(local.tm_gmtoff) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_gmtoff < 0 ? '-' : '+',
                       offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<double> LocalDateTime::Parse(std::string_view text) {
    const auto year = TakeNumber(text, 4);
    if (!year || !Take(text, '-')) return std::nullopt;
    const auto month = TakeNumber(text, 2);
    if (!month || *month < 1 || *month > 12 || !Take(text, '-')) return std::nullopt;
    const auto day = TakeNumber(text, 2);
    if (!day || *day < 1 || *day > DaysInMonth(*year, *month) || !(Take(text, 'T') || Take(text, ' '))) {
        return std::nullopt;
    }
    const auto hour = TakeNumber(text, 2);
    if (!hour || *hour > 23 || !Take(text, ':')) return std::nullopt;
    const auto minute = TakeNumber(text, 2);
    if (!minute || *minute > 59 || !Take(text, ':')) return std::nullopt;
    const auto second = TakeNumber(text, 2);
    // 60 is let through for a leap second and counts as the first second of the next minute.
    if (!second || *second > 60) return std::nullopt;
    double fraction = 0;
    if (Take(text, '.')) {
        double scale = 0.1;
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
        while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
            // Each digit weighs a tenth of the one before: ".25" adds 0.2 and 0.05. A point
            // without a digit after it is refused.
            fraction += (text.front() - '0') * scale;
            scale /= 10;
            text.remove_prefix(1);
        }
    }
    const long long asIfUtc =
        DaysFromCivil(*year, *month, *day) * kSecondsADay + *hour * 3600LL + *minute * 60LL + *second;

    // Local time without an offset needs two looks. Say a zone goes from +1 to +2 at 01:00 UTC and
    // the text reads 01:30 that day. Taken as UTC, that gives +2, hence 23:30 the day before,
    // where the offset is +1, so the result is 00:30 UTC.
    long long offset = 0;
    if (Take(text, 'Z')) {
        offset = 0;
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const int sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
        const auto hours = TakeNumber(text, 2);
        if (!hours || *hours > 18) return std::nullopt;
        // The colon is optional, so "+0100" reads the same as "+01:00".
        Take(text, ':');
        const auto minutes = TakeNumber(text, 2);
        if (!minutes || *minutes > 59) return std::nullopt;
        offset = sign * (*hours * 3600LL + *minutes * 60LL);
    } else if (text.empty()) {
        // The zone's offset at that moment, found from the offset at the same reading taken as UTC.
        offset = OffsetOfLocalTime(std::time_t(asIfUtc - OffsetOfLocalTime(std::time_t(asIfUtc))));
    }
    // Anything left over, even a space, makes the whole text invalid.
    if (!text.empty()) return std::nullopt;
    return double(asIfUtc - offset) + fraction;
}
