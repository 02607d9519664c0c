/*
 * Date arithmetic, duration texts and the server's correction of the clock are checked against
 * fixed dates and against the device's time. At builds the dates in whole hours, so expected
 * values can be read from a calendar. The clock test calls Setup first, and every later reading
 * includes the offset it stored, until Restart clears it.
 */
#include "framework/kit/TimeUtils.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace std::chrono;

namespace {

DateTime At(int year, unsigned month, unsigned day, int hour = 0) {
    return DateTime{sys_days{std::chrono::year{year} / month / day}} + hours{hour};
}

constexpr DayOfWeek kSunday = 0, kMonday = 1, kWednesday = 3, kSaturday = 6;

using TimeUtilsTest = EngineTest;

} // namespace

TEST_F(TimeUtilsTest, DatesCountFromTheEpochAndWeeksRunMondayToSunday) {
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(At(2015, 1, 2)), 86400);
    // A day before the epoch gives 0, since the unsigned result cannot go below it.
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(At(2014, 12, 31)), 0u);
    EXPECT_EQ(TimeUtils::ConvertToDateTime(86400 + 3600), At(2015, 1, 2, 1));
    EXPECT_EQ(TimeUtils::GetMidnightTimeOfDate(At(2015, 1, 2, 13)), 86400);

    const DateTime monday = At(2026, 12, 28, 9);
    EXPECT_EQ(TimeUtils::DayOf(monday), kMonday);
    // Asking for the weekday it already is moves a full week ahead and keeps the hour.
    EXPECT_EQ(TimeUtils::NextDayOfWeek(monday, kMonday), At(2027, 1, 4, 9));
    EXPECT_EQ(TimeUtils::NextDayOfWeek(monday, kWednesday), At(2026, 12, 30, 9));
    // Sunday closes the week, so from Wednesday the 30th it lies ahead, on 3 January.
    EXPECT_EQ(TimeUtils::GetThisWeekDay(At(2026, 12, 30), kSunday), At(2027, 1, 3));
    // Means the Monday of the week before, the 21st, and not the nearest one, the 28th.
    EXPECT_EQ(TimeUtils::GetPreviousWeekDay(At(2026, 12, 30), kMonday), At(2026, 12, 21));
    // The 27th is a Sunday, so its week began six days earlier. The hour is dropped.
    EXPECT_EQ(TimeUtils::StartOfWeek(At(2026, 12, 27, 18), kMonday), At(2026, 12, 21));
    EXPECT_EQ(TimeUtils::StartOfWeek(At(2026, 12, 26, 18), kSaturday), At(2026, 12, 26));

    EXPECT_EQ(TimeUtils::GetDayOfWeekName(0), "Sunday");
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(6), "Saturday");
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(7), "");
    EXPECT_EQ(TimeUtils::GetDateTimeFormat(), "dd/MMM/yyyy HH:mm:ss");
}

TEST_F(TimeUtilsTest, DurationsAreShortAndTheServerCorrectsTheClock) {
    // Only the two largest units are shown: 90061 is a day, an hour, a minute and a second, but
    // gives 1d:1h. A zero second unit is left out while its separator stays, as in "1d:".
    const std::pair<int, const char*> cases[] = {{90061, "1d:1h"}, {3661, "1h:1m"}, {61, "1m 1s"}, {59, "59s"},
                                                 {86400, "1d:"},   {60, "1m "},     {0, "0s"},     {-5, "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtils::FormatTime(seconds), text) << seconds;

    const int device = TimeUtils::GetCurrentTimeInSecond();
    TimeUtils::Setup(device + 3600);
    EXPECT_EQ(TimeUtils::deltaSecondsWithServer(), 3600);
    // The second may change between the two readings, hence the tolerance of 1.
    EXPECT_NEAR(TimeUtils::GetCurrentTimeInSecond(), device + 3600, 1);
    EXPECT_NEAR(double(TimeUtils::GetCurrentTimeInMilisecond()), (device + 3600) * 1000.0, 1000);
    Run(2);
    EXPECT_NEAR(TimeUtils::GetCurrentTimeInSecond(), device + 3602, 1);
    Restart();
    EXPECT_EQ(TimeUtils::deltaSecondsWithServer(), 0);
}
