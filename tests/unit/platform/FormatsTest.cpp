/*
 * Tests the global format settings and the functions that format and read dates, times and numbers
 * by them. A fixture puts French values into the shared settings and restores them afterwards, so
 * tests may change single settings freely. The cases trace date patterns, numeric patterns with
 * sections and rounding, general float text, and the reading of integers, floats and dates.
 */
#include "platform/Formats.h"

#include <gtest/gtest.h>

#include "ScopedEnv.h"

namespace quorrin {

namespace {

// The settings of a run on a French system: the program's short date, short time and
// thousands separator, the system's comma as decimal separator.
class FormatsTest : public ::testing::Test {
protected:
    // Formats() returns one shared object, so it is copied here and written back in the
    // destructor. It is reset to defaults before the French values go in.
    FormatsTest() : saved_(Formats())
    {
        FormatSettings& settings = Formats();
        settings = FormatSettings();
        settings.ShortDateFormat = "dd/mm/yyyy";
        settings.ShortTimeFormat = "hh:mm:ss";
        settings.LongTimeFormat = "hh:mm:ss";
        settings.ThousandSeparator = ' ';
        settings.DecimalSeparator = ',';
    }
    ~FormatsTest() override { Formats() = saved_; }

    const DateTime evening{2026, 12, 8, 20, 33, 12, 45};
    const DateTime morning{2026, 1, 5, 7, 5, 3, 9};

private:
    FormatSettings saved_;
};

}  // namespace

TEST_F(FormatsTest, FormatsDatesAndTimesLikeDelphi)
{
    struct Case {
        std::string format;
        DateTime when;
        std::string expected;
    };
    // "mm" means months alone but minutes after an hour. The am/pm forms switch to a twelve-hour
    // clock, so 20:33 shows as 08 and 00:15 as 12. "c" drops the time at exactly midnight. Quoted
    // text passes through, and "[x]" is no pattern.
    const Case cases[] = {
        {"yyyymmdd", evening, "20261208"},
        {"yyyymmddhhnn", evening, "202612082033"},
        {"yyyymmddhhnnss", evening, "20261208203312"},
        {"ddddd tt", evening, "08/12/2026 20:33:12"},   // journal stamp
        {"d/m/yy h:n:s", morning, "5/1/26 7:5:3"},
        {"dd/mm/yyyy hh:nn:ss", morning, "05/01/2026 07:05:03"},
        {"hh:mm", evening, "20:33"},                    // "mm" after an hour is minutes
        {"hh' h 'mm", evening, "20 h 33"},
        {"mm", evening, "12"},
        {"z zzz", morning, "9 009"},
        {"hh:nn am/pm", evening, "08:33 pm"},
        {"h A/P", morning, "7 A"},
        {"hh AMPM", evening, "08 PM"},
        {"h am/pm", {2026, 1, 1, 0, 15, 0, 0}, "12 am"},
        {"ddd dddd mmm mmmm", evening, "Tue Tuesday Dec December"},
        {"\"Le\" d 'de' yyyy", evening, "Le 8 de 2026"},
        {"c", evening, "08/12/2026 20:33:12"},
        {"c", {2026, 12, 8, 0, 0, 0, 0}, "08/12/2026"},
        {"t", evening, "20:33:12"},
        {"yyyy-[x]", evening, "2026-[x]"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, c.when), c.expected) << c.format;
}

TEST_F(FormatsTest, SlashAndColonStandForTheSeparators)
{
    // "/" and ":" print the configured separators, even inside expanded formats, while a quoted
    // "/" prints as it is.
    Formats().DateSeparator = '-';
    Formats().TimeSeparator = '.';
    EXPECT_EQ(FormatDateTime("ddddd tt", evening), "08-12-2026 20.33.12");
    EXPECT_EQ(FormatDateTime("yyyy'/'mm", evening), "2026/12");
}

TEST_F(FormatsTest, FormatsThatNameThemselvesStopExpanding)
{
    // "ddddd" expands to the short date, which names "ddddd" again; the inner one prints nothing,
    // leaving "-2026".
    Formats().ShortDateFormat = "ddddd-yyyy";
    EXPECT_EQ(FormatDateTime("ddddd", evening), "-2026");
}

TEST_F(FormatsTest, FormatsNumbersWithPatterns)
{
    struct Case {
        std::string format;
        double value;
        std::string expected;
    };
    // "## ###" places a separator only where the pattern has one and shows nothing for 0. 2.675
    // gives 2,68 because rounding works on 15 significant digits. 0.2 takes the zero section,
    // since it rounds to 0. A "," asks for a separator every three digits.
    const Case cases[] = {
        {"## ###", 15000, "15 000"},
        {"## ###", 20000, "20 000"},
        {"## ###", 1234567, "1234 567"},   // extra digits go before the first placeholder
        {"## ###", 500, "500"},            // no separator before the first digit
        {"## ###", 0, ""},
        {"0.0", 12.5, "12,5"},
        {"0.0", 12.25, "12,3"},            // half away from zero
        {"0.0", -12.25, "-12,3"},
        {"0.00", 2.675, "2,68"},           // decided on 15 significant digits
        {"0.0", 15, "15,0"},
        {"0", 14.5, "15"},
        {"0", 15.4999, "15"},
        {"0", -14.5, "-15"},
        {"0", -0.4, "0"},
        {"0", 1e20, "100000000000000000000"},
        {"00", 5, "05"},
        {"#0", 0, "0"},
        {"#.##", 1.5, "1,5"},
        {"#.##", 2, "2"},
        {"0.#0", 2, "2,00"},
        {".00", 12.5, "12,50"},
        {"#,##0", 1234567.4, "1 234 567"},
        {"#,##0.00", 999.999, "1 000,00"},
        {"0;(0)", -5, "(5)"},
        {"0;(0);nul", 0, "nul"},
        {"0;(0);nul", 0.2, "nul"},
        {"\"EUR \"0", 5, "EUR 5"},
        {"0 %", 15, "15 %"},
        {"", 1.5, "1,5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST_F(FormatsTest, GeneralFormatKeepsFifteenSignificantDigits)
{
    struct Case {
        double value;
        std::string expected;
    };
    // Fifteen significant digits hide the binary error in 0.1 + 0.2 and round 2/3 up. 1E15 needs a
    // sixteenth digit, so it switches to exponent form, as does 0.00001, while 0.0001 stays fixed.
    const Case cases[] = {
        {0, "0"},
        {15000, "15000"},
        {1.5, "1,5"},
        {-2.5, "-2,5"},
        {0.2, "0,2"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
        {12.5, "12,5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
    EXPECT_EQ(IntToStr(-42), "-42");
}

TEST_F(FormatsTest, ReadsIntegersLikeDelphi)
{
    struct Case {
        std::string text;
        int expected;
    };
    // Leading blanks are allowed but trailing ones are not. "$" and "0x" read hexadecimal. A value
    // past 2147483647 or a doubled sign gives the default.
    const Case cases[] = {
        {"12", 12},   {"  12", 12}, {"+7", 7},          {"-7", -7},        {"$1F", 31},
        {"0x10", 16}, {"007", 7},   {"12 ", -1},        {"", -1},          {" ", -1},
        {"abc", -1},  {"1.5", -1},  {"99999999999", -1}, {"2147483647", 2147483647},
        {"--1", -1},  {"+-1", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToIntDef(c.text, -1), c.expected) << "'" << c.text << "'";
}

TEST_F(FormatsTest, ReadsFloatsWithTheSystemDecimalSeparator)
{
    struct Case {
        std::string text;
        double expected;
    };
    // Blanks around the number, a trailing separator and an exponent are accepted. With a comma
    // separator, ".", thousands separators, hex and "inf" are not.
    const Case cases[] = {
        {"12,5", 12.5}, {" 3 ", 3},   {"-1,5e2", -150}, {"+2,", 2}, {",5", 0.5},
        {"12.5", -1},   {"1e", -1},   {",", -1},        {"", -1},   {"inf", -1},
        {"1 000", -1},  {"0x10", -1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(StrToFloatDef(c.text, -1), c.expected) << "'" << c.text << "'";
    Formats().DecimalSeparator = '.';
    EXPECT_DOUBLE_EQ(StrToFloatDef("12.5", -1), 12.5);
    EXPECT_DOUBLE_EQ(StrToFloatDef("12,5", -1), -1);
}

TEST_F(FormatsTest, ReadsDatesInTheShortDateOrder)
{
    const DateTime fallback{1899, 12, 30};
    const int thisYear = Now().Year;
    struct Case {
        std::string text;
        DateTime expected;
    };
    // Day and month come in the short date's order, and without a year the current one is used. A
    // day the month lacks in that year, another separator, a trailing time or a five-digit year
    // gives the fallback.
    const Case cases[] = {
        {"08/12/2026", {2026, 12, 8}},
        {" 8 / 12 / 2026 ", {2026, 12, 8}},
        {"29/02/2024", {2024, 2, 29}},
        {"08/12", {thisYear, 12, 8}},
        {"31/02/2026", fallback},
        {"29/02/2026", fallback},
        {"08-12-2026", fallback},
        {"08/12/2026 10:00", fallback},
        {"", fallback},
        {"aa/bb/cccc", fallback},
        {"08/12/20261", fallback},
    };
    for (const Case& c : cases) {
        const DateTime date = StrToDateDef(c.text, fallback);
        EXPECT_EQ(date.Year, c.expected.Year) << c.text;
        EXPECT_EQ(date.Month, c.expected.Month) << c.text;
        EXPECT_EQ(date.Day, c.expected.Day) << c.text;
    }
}

TEST_F(FormatsTest, TwoDigitYearsFallWithinFiftyYearsOfNow)
{
    // A year written as thisYear + 10 reads forward and thisYear - 49 reads backward, so two-digit
    // years land within fifty years of now.
    const int thisYear = Now().Year;
    const int twoDigits = (thisYear + 10) % 100;
    const DateTime date = StrToDateDef("01/01/" + std::to_string(twoDigits), {});
    EXPECT_EQ(date.Year, thisYear + 10);
    const DateTime past = StrToDateDef("01/01/" + std::to_string((thisYear - 49) % 100), {});
    EXPECT_EQ(past.Year, thisYear - 49);
}

TEST_F(FormatsTest, MonthFirstShortDateReadsMonthFirst)
{
    Formats().ShortDateFormat = "mm/dd/yyyy";
    const DateTime date = StrToDateDef("12/08/2026", {});
    EXPECT_EQ(date.Month, 12);
    EXPECT_EQ(date.Day, 8);
    Formats().ShortDateFormat = "yyyy/mm/dd";
    EXPECT_EQ(StrToDateDef("2026/12/08", {}).Day, 8);
}

TEST_F(FormatsTest, SystemFormatsOfTheCLocale)
{
    // Under both C locales, LoadSystemFormats fills the time format and separators from the locale
    // but keeps the short date and thousands separator the program set. SystemFormats reports the
    // locale's own values.
    for (const char* locale : {"C", "C.UTF-8"}) {
        test::ScopedEnv env;
        env.Set("LC_ALL", locale);
        Formats().ShortDateFormat = "dd/mm/yyyy";
        Formats().ThousandSeparator = ' ';
        LoadSystemFormats();
        EXPECT_EQ(Formats().LongTimeFormat, "hh:mm:ss") << locale;
        EXPECT_EQ(Formats().DateSeparator, '/') << locale;
        EXPECT_EQ(Formats().TimeSeparator, ':') << locale;
        EXPECT_EQ(Formats().DecimalSeparator, '.') << locale;
        // What the program sets itself is left alone.
        EXPECT_EQ(Formats().ShortDateFormat, "dd/mm/yyyy") << locale;
        EXPECT_EQ(Formats().ThousandSeparator, ' ') << locale;
        EXPECT_EQ(FormatDateTime("tt", {2026, 12, 8, 20, 33, 12, 0}), "20:33:12") << locale;

        const FormatSettings system = SystemFormats();
        EXPECT_EQ(system.ShortDateFormat, "mm/dd/yy") << locale;
        EXPECT_EQ(system.ShortTimeFormat, "hh:mm") << locale;
        EXPECT_EQ(system.LongMonthNames[11], "December") << locale;
    }
}

}  // namespace quorrin
