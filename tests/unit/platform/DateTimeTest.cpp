/*
 * Checks the date conversions against fixed values. Serial numbers count days from the first
 * case's day 0, with the time of day as a fraction. FromSerial rounds back to whole milliseconds.
 * DayOfWeek numbers Sunday 1 through Saturday 7.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace quorrin {

namespace {

// Compares field by field, so a failing check names the field that differs.
void ExpectSame(const DateTime& actual, const DateTime& expected)
{
    EXPECT_EQ(actual.Year, expected.Year);
    EXPECT_EQ(actual.Month, expected.Month);
    EXPECT_EQ(actual.Day, expected.Day);
    EXPECT_EQ(actual.Hour, expected.Hour);
    EXPECT_EQ(actual.Minute, expected.Minute);
    EXPECT_EQ(actual.Second, expected.Second);
    EXPECT_EQ(actual.Millisecond, expected.Millisecond);
}

}  // namespace

TEST(DateTime, SerialsCountDaysFromDelphisDayZero)
{
    struct Case {
        DateTime when;
        double serial;
    };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
        {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
        {{2000, 1, 1, 0, 0, 0, 0}, 36526.0},
        {{2000, 2, 29, 18, 0, 0, 0}, 36585.75},
        {{2026, 12, 8, 12, 0, 0, 0}, 46364.5},
        {{1899, 12, 29, 6, 0, 0, 0}, -1.25},  // before day 0 the time still counts forward
    };
    // Each case runs both ways. For -1.25, the whole part -1 is the day before day 0 and the
    // fraction's size, 0.25, is 06:00: the time is added forward, not subtracted.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ToSerial(c.when), c.serial) << c.serial;
        ExpectSame(FromSerial(c.serial), c.when);
    }
}

TEST(DateTime, FromSerialRoundsToTheMillisecond)
{
    ExpectSame(FromSerial(ToSerial({2026, 12, 8, 20, 33, 12, 45})), {2026, 12, 8, 20, 33, 12, 45});
    // Just below a day boundary, the serial rounds up to midnight of the next day.
    ExpectSame(FromSerial(36526.0 - 1e-10), {2000, 1, 1, 0, 0, 0, 0});
}

TEST(DateTime, DayOfWeekCountsFromSunday)
{
    EXPECT_EQ(DayOfWeek({1899, 12, 30}), 7);  // Saturday
    EXPECT_EQ(DayOfWeek({1899, 12, 31}), 1);  // Sunday
    EXPECT_EQ(DayOfWeek({2026, 12, 8}), 3);   // Tuesday
    EXPECT_EQ(DayOfWeek({1800, 1, 1}), 4);    // Wednesday
}

}  // namespace quorrin
