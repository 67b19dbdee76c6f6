#include "data/AdvertReference.h"

#include <cmath>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr int kWednesday = 3;  // counted from Sunday = 0
constexpr long long kMillisecondsPerHalfDay = 12LL * 60 * 60 * 1000;

DateTime MidnightOf(int year, int month, int day)
{
    DateTime midnight;
    midnight.Year = year;
    midnight.Month = month;
    midnight.Day = day;
    return midnight;
}

// Days since 1 January, rounded the way rounding a TDateTime difference rounds: to the nearest
// whole day, a tie (exactly noon) to the even neighbour.
int RoundedDaysSinceNewYear(const DateTime& moment)
{
    const double newYear = ToSerial(MidnightOf(moment.Year, 1, 1));
    const double day = ToSerial(MidnightOf(moment.Year, moment.Month, moment.Day));
    const int wholeDays = static_cast<int>(std::lround(day - newYear));
    const long long timeOfDay =
        ((moment.Hour * 60LL + moment.Minute) * 60 + moment.Second) * 1000 + moment.Millisecond;
    const bool roundsUp = timeOfDay > kMillisecondsPerHalfDay ||
                          (timeOfDay == kMillisecondsPerHalfDay && wholeDays % 2 == 1);
    return roundsUp ? wholeDays + 1 : wholeDays;
}

struct WeekCount {
    int Week;
    int NewYearWeekday;  // Sunday = 0 .. Saturday = 6
};

WeekCount CountWeek(const DateTime& moment)
{
    const int newYearWeekday = DayOfWeek(MidnightOf(moment.Year, 1, 1)) - 1;
    const int days = RoundedDaysSinceNewYear(moment);
    const int week = (days + newYearWeekday) / 7 + (newYearWeekday <= kWednesday ? 1 : 0);
    return {week, newYearWeekday};
}

std::string TwoDigits(int number)
{
    const std::string digits = std::to_string(number);
    return digits.size() == 1 ? "0" + digits : digits;
}

}  // namespace

// Week 0 belongs to the previous year's last week and week 53 may be the next year's week 1, so
// the count refers to 31 December or 1 January. Around a turn of year where 31 December counts
// 53 and the next 1 January counts 0 (28/12/2008 to 03/01/2009, again 2036/2037) the two
// referrals would answer each other forever. That week's 1 January falls on a Thursday to
// Saturday, so it is not the new year's week 1: it stays week 53 of the old year.
std::string WeekOfYear(const DateTime& moment)
{
    DateTime at = moment;
    for (int evaluation = 0; evaluation < 3; ++evaluation) {
        const WeekCount count = CountWeek(at);
        const bool refers = count.NewYearWeekday != kWednesday && (count.Week == 0 || count.Week == 53);
        if (!refers) return TwoDigits(count.Week);
        at = count.Week == 0 ? MidnightOf(at.Year - 1, 12, 31) : MidnightOf(at.Year + 1, 1, 1);
    }
    return "53";
}

std::string AbbreviateCode(std::string_view code)
{
    std::string abbreviation;
    if (code.size() >= 2) abbreviation = code.front() + AnsiLowerCase(code.substr(code.size() - 1));
    const size_t dash = code.find('-');
    if (dash != std::string_view::npos && dash + 4 < code.size())
        abbreviation = {code.front(), code[dash + 1]};
    return abbreviation;
}

std::string BuildReference(std::string_view category, std::string_view site,
                           std::string_view exhibition, std::string_view partnerName,
                           const DateTime& now)
{
    const std::string week = partnerName == "SITAUTOPRO" ? std::string() : WeekOfYear(now);
    if (exhibition == site) exhibition = {};
    const std::string tail = exhibition.empty() ? week : AbbreviateCode(exhibition) + week;
    return std::string(category.substr(0, 2)) + AbbreviateCode(site) + tail;
}

}  // namespace quorrin
