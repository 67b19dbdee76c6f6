/*
 * Tests the single-cell writers behind a tab-separated partner line, each of which appends its
 * value and then a tab. The fixture sets the process-wide date format and decimal separator that
 * the cells parse with, and restores the earlier settings afterwards. UseDecimalSeparator must
 * therefore run before any append whose result depends on the separator.
 */
#include "partners/pvo/PvoCells.h"

#include <gtest/gtest.h>

#include "platform/Formats.h"

namespace quorrin {
namespace {

// The process-wide formats as the program sets them, with the decimal separator of a system.
class PvoCells : public ::testing::Test {
protected:
    void UseDecimalSeparator(char separator)
    {
        Formats().ShortDateFormat = "dd/mm/yyyy";
        Formats().DecimalSeparator = separator;
    }
    ~PvoCells() override { Formats() = saved_; }

private:
    // Copied when the fixture is built, before any test body changes Formats(), so the destructor
    // restores the settings that were in force before the test.
    FormatSettings saved_ = Formats();
};

// Runs an appending callback on an empty string and returns everything it wrote, trailing tab
// included.
template <typename Append>
std::string Cell(Append append)
{
    std::string line;
    append(line);
    return line;
}

TEST_F(PvoCells, TextCellsNeverHoldATabOrALineBreak)
{
    EXPECT_EQ(Cell([](std::string& l) { AppendTextCell(l, "AB-123-CD"); }), "AB-123-CD\t");
    // Each tab, CR or LF becomes a blank of its own, so "\r\n" gives two blanks.
    EXPECT_EQ(Cell([](std::string& l) { AppendTextCell(l, "a\tb\r\nc\nd\re"); }), "a b  c d e\t");
    EXPECT_EQ(Cell([](std::string& l) { AppendTextCell(l, ""); }), "\t");
}

TEST_F(PvoCells, AmountsInCentsRoundHalfAwayFromZero)
{
    struct Case {
        char separator;
        const char* amount;
        const char* cell;
    };
    // With ',' as the separator "2.5" cannot be read and gives 0, as do "NC" and "12 990". "0,005"
    // is half a cent and rounds to 1, "-0,005" rounds to -1, and "19,994" (1999.4 cents) rounds
    // down to 1999.
    const Case cases[] = {
        {',', "2,5", "250\t"},       {'.', "2.5", "250\t"},
        {',', "2.5", "0\t"},         {',', "12990", "1299000\t"},
        {',', "0,005", "1\t"},       {',', "-0,005", "-1\t"},
        {',', "19,994", "1999\t"},   {',', "", "0\t"},
        {',', "NC", "0\t"},          {',', "12 990", "0\t"},
    };
    for (const Case& c : cases) {
        UseDecimalSeparator(c.separator);
        EXPECT_EQ(Cell([&](std::string& l) { AppendCentsCell(l, c.amount); }), c.cell)
            << c.amount << " with '" << c.separator << "'";
    }
}

TEST_F(PvoCells, VatShareFollowsTheRateOfTheYear)
{
    UseDecimalSeparator(',');
    struct Case {
        const char* amount;
        const char* date;
        const char* cell;
    };
    // The cell holds the VAT contained in a taxed amount. At 20 %, 6 - 6/1.2 = 1.00, so 100; at
    // 19.6 %, 6 - 6/1.196 = 0.98. For 12000 in 2012, 12000 × 0.196 / 1.196 = 1966.5552, so 196656.
    // An empty or unreadable date takes today's rate.
    const Case cases[] = {
        {"6", "02/01/2014", "100\t"},   // 20 %: one sixth
        {"6", "31/12/2013", "98\t"},    // 19.6 %: 98.33
        {"6", "", "100\t"},             // today, long after 2013
        {"6", "31/12/13h", "100\t"},    // unreadable: today
        {"12000", "15/06/2012", "196656\t"},
        {"1,2", "15/06/2020", "20\t"},
        {"prix", "15/06/2020", "0\t"},
        {"-6", "15/06/2020", "-100\t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell([&](std::string& l) { AppendVatCell(l, c.amount, c.date); }), c.cell)
            << c.amount << " on '" << c.date << "'";
}

TEST_F(PvoCells, DatesAreEightDigitsAndUnreadableOnesDayZero)
{
    UseDecimalSeparator(',');
    struct Case {
        const char* date;
        const char* cell;
    };
    // A date that is not a valid day in the short format, including one followed by a time, gives
    // the day-zero date 18991230. An empty date gives an empty cell.
    const Case cases[] = {
        {"05/03/2012", "20120305\t"}, {"5/3/2012", "20120305\t"}, {"", "\t"},
        {"31/02/2012", "18991230\t"}, {"2012-03-05", "18991230\t"},
        {"05/03/2012 10:30", "18991230\t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell([&](std::string& l) { AppendDateCell(l, c.date); }), c.cell) << c.date;
}

TEST_F(PvoCells, YesOnlyForTrueInAnyCase)
{
    struct Case {
        const char* value;
        const char* cell;
    };
    // Only "true" in any letter case gives "oui"; "1" and every other word give "non".
    const Case cases[] = {{"True", "oui\t"}, {"TRUE", "oui\t"}, {"true", "oui\t"},
                          {"1", "non\t"},    {"", "non\t"},     {"vrai", "non\t"}};
    for (const Case& c : cases)
        EXPECT_EQ(Cell([&](std::string& l) { AppendYesNoCell(l, c.value); }), c.cell) << c.value;
}

}  // namespace
}  // namespace quorrin
