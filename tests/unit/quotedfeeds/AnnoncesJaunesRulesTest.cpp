/*
 * Tests two AnnoncesJaunes rules: the warranty end date, found by moving a day by a number of
 * months, and the airbag count read from a ";"-delimited safety list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "partners/annoncesjaunes/AirbagCount.h"
#include "partners/annoncesjaunes/WarrantyEndDate.h"

namespace quorrin {

namespace {

DateTime Day(int year, int month, int day)
{
    DateTime date;
    date.Year = year;
    date.Month = month;
    date.Day = day;
    return date;
}

}  // namespace

TEST(AnnoncesJaunesRules, WarrantyEndMovesTheMonthAndKeepsTheDayInEveryMonth)
{
    struct Case {
        DateTime today;
        int32_t months;
        DateTime end;
    };
    // The day is capped at 28 so that it exists in every month: 31 March plus 24 months is 28
    // March 2028, and 30 January plus one month is 28 February. Month counts carry across years in
    // both directions, so 15 February 2026 minus 14 months is 15 December 2024.
    const Case cases[] = {
        {Day(2026, 3, 31), 24, Day(2028, 3, 28)},
        {Day(2026, 3, 28), 1, Day(2026, 4, 28)},
        {Day(2026, 1, 30), 1, Day(2026, 2, 28)},
        {Day(2026, 11, 15), 2, Day(2027, 1, 15)},
        {Day(2026, 12, 8), 12, Day(2027, 12, 8)},
        {Day(2026, 12, 8), 36, Day(2029, 12, 8)},
        {Day(2026, 2, 15), -3, Day(2025, 11, 15)},
        {Day(2026, 2, 15), -14, Day(2024, 12, 15)},
        {Day(9999, 11, 1), 1, Day(9999, 12, 1)},
    };
    for (const Case& c : cases) {
        const auto end = WarrantyEndDate(c.months, c.today);
        ASSERT_TRUE(end.has_value()) << c.months;
        EXPECT_EQ(end->Year, c.end.Year) << c.months;
        EXPECT_EQ(end->Month, c.end.Month) << c.months;
        EXPECT_EQ(end->Day, c.end.Day) << c.months;
    }
}

TEST(AnnoncesJaunesRules, WarrantyEndBeyondTheCalendarIsNoDate)
{
    // A result beyond year 9999 or before year 1, and month counts at the int32 limits, must give
    // no date.
    EXPECT_FALSE(WarrantyEndDate(999999, Day(2026, 3, 31)).has_value());
    EXPECT_FALSE(WarrantyEndDate(1, Day(9999, 12, 1)).has_value());
    EXPECT_FALSE(WarrantyEndDate(std::numeric_limits<int32_t>::max(), Day(2026, 3, 1)).has_value());
    EXPECT_FALSE(WarrantyEndDate(std::numeric_limits<int32_t>::min(), Day(2026, 3, 1)).has_value());
    EXPECT_FALSE(WarrantyEndDate(-1, Day(1, 1, 1)).has_value());
}

TEST(AnnoncesJaunesRules, AirbagsCountTheSideAirbagsTwice)
{
    struct Case {
        const char* safety;
        int32_t count;
    };
    // ";AirbagCond;" and ";AirbagPass;" each count 1 and ";AirbagLat;" counts 2, so
    // ";AirbagCond;AirbagLat;" gives 3; neighbouring keywords share the ";" between them.
    const Case cases[] = {
        {"", 0},
        {";ABS;", 0},
        {";AirbagCond;", 1},
        {";AirbagCond;AirbagLat;", 3},
        {";AirbagPass;AirbagCond;ESP;AirbagLat;", 4},
        {"AirbagCond;AirbagLat", 0},   // keywords count between two ";" only
        {";airbagcond;", 0},           // and as written
    };
    for (const Case& c : cases) EXPECT_EQ(AirbagCount(c.safety), c.count) << c.safety;
}

}  // namespace quorrin
