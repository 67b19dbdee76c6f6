#include "data/AdvertReference.h"

#include <gtest/gtest.h>

#include "platform/Ansi.h"

namespace quorrin {
namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int millisecond = 0)
{
    DateTime moment;
    moment.Year = year;
    moment.Month = month;
    moment.Day = day;
    moment.Hour = hour;
    moment.Minute = minute;
    moment.Millisecond = millisecond;
    return moment;
}

struct WeekCase {
    const char* what;
    DateTime moment;
    const char* week;
};

TEST(WeekOfYear, CountsSundayWeeksWithTheTurnOfYearRules)
{
    const WeekCase cases[] = {
        {"Thursday 1 January counts 0: week 53 of the year before", At(2004, 1, 1, 10), "53"},
        {"Saturday morning", At(2026, 1, 10, 10), "01"},
        {"Saturday 18:00 counts as the next Sunday", At(2026, 1, 10, 18), "02"},
        {"that Sunday", At(2026, 1, 11), "02"},
        {"noon after an odd day count rounds up", At(2026, 1, 10, 12), "02"},
        {"noon after an even day count rounds down", At(2026, 1, 3, 12), "53"},
        {"just after noon rounds up", At(2026, 1, 3, 12, 0, 1), "01"},
        {"1 January a Wednesday is week 1", At(2025, 1, 1), "01"},
        {"that year's 31 December stays 53", At(2025, 12, 31), "53"},
        {"53 handed to the next year's week 1", At(2024, 12, 31), "01"},
        {"mid-year", At(2026, 7, 15), "28"},
        {"week 07", At(2026, 2, 16, 10), "07"},
        {"the Saturday before the 2008/2009 stretch", At(2008, 12, 27), "52"},
        {"2008/2009 stretch seen from December", At(2008, 12, 28), "53"},
        {"2008/2009 stretch seen from January", At(2009, 1, 3, 10), "53"},
        {"the Sunday after the stretch", At(2009, 1, 4), "01"},
        {"2036/2037 stretch seen from December", At(2036, 12, 28), "53"},
        {"2036/2037 stretch seen from January", At(2037, 1, 1), "53"},
    };
    for (const auto& c : cases) EXPECT_EQ(WeekOfYear(c.moment), c.week) << c.what;
}

TEST(AbbreviateCode, TakesFirstAndLastLetterOrTheLetterAfterAnEarlyDash)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ZIDARAV", "Zv"},       // first letter + last letter in lower case
        {"ZERER", "Zr"},
        {"LILLE-CENTRE", "LC"},  // letter after the "-", case kept
        {"lille-centre", "lc"},
        {"LILLE-SUD", "Ld"},     // "-" too close to the end
        {"AB-CDE", "Ae"},
        {"ABC-DEFG", "AD"},
        {"A", ""},
        {"", ""},
        {"AB", "Ab"},
        {Ansi("MONTÉ"), Ansi("Mé")},  // Windows-1252 lower case
    };
    for (const auto& [code, abbreviation] : cases)
        EXPECT_EQ(AbbreviateCode(code), abbreviation) << code;
}

struct ReferenceCase {
    const char* category;
    const char* site;
    const char* exhibition;
    const char* partner;
    const char* reference;
};

TEST(BuildReference, JoinsCategorySiteExhibitionAndWeek)
{
    const DateTime week07 = At(2026, 2, 16, 10);
    const ReferenceCase cases[] = {
        {"Citadine", "ZIDARAV", "ZERER", "PARUVENDU", "CiZvZr07"},
        {"Citadine", "ZIDARAV", "ZIDARAV", "PARUVENDU", "CiZv07"},  // exhibition = site
        {"Citadine", "ZIDARAV", "", "LARGUS", "CiZv07"},
        {"Citadine", "ZIDARAV", "ZERER", "SITAUTOPRO", "CiZvZr"},    // no week
        {"", "ZIDARAV", "ZERER", "LARGUS", "ZvZr07"},                // TypeVO 1: no category
        {"C", "LILLE-CENTRE", "LILLE-SUD", "LARGUS", "CLCLd07"},
        {"Berline", "A", "B", "LARGUS", "Be07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildReference(c.category, c.site, c.exhibition, c.partner, week07), c.reference)
            << c.category << " " << c.site << " " << c.exhibition << " " << c.partner;
}

}  // namespace
}  // namespace quorrin
