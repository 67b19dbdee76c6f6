#include "partners/autoscout24/FeedCellRules.h"
#include "partners/autoscout24/PriceRule.h"

#include <gtest/gtest.h>

#include "platform/Formats.h"

namespace quorrin {

TEST(AutoScout24Cells, NewPriceShowsOnlyAPriceAboveTheSalePrice)
{
    struct Case {
        const char* sale;
        const char* fresh;
        const char* cell;
    };
    const Case cases[] = {
        {"0", "15000", "15000"},      // no sale price: priced at the new price
        {"12000", "10000", ""},       // new price below the sale price
        {"9990", "11500", "11500"},   // new price above the sale price
        {"15000", "15000", "15000"},  // equal prices
        {"", "", ""},
        {"12000", "", ""},
        {"prix", "15000", "15000"},   // a text that is no number reads as 0
        {"0", "-500", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewPriceCell(c.sale, c.fresh), c.cell) << c.sale << " / " << c.fresh;
}

TEST(AutoScout24Cells, NewPriceUsesTheSystemDecimalSeparator)
{
    FormatSettings saved = Formats();
    Formats().DecimalSeparator = ',';
    EXPECT_EQ(NewPriceCell("9990,5", "11500,25"), "11500,25");
    EXPECT_EQ(NewPriceCell("0", "11500.25"), "");  // "." is no separator here: not a number
    Formats() = saved;
}

TEST(AutoScout24Cells, RegistrationMonthIsSevenCharacters)
{
    EXPECT_EQ(RegistrationMonthCell("3", "2008"), "03.2008");
    EXPECT_EQ(RegistrationMonthCell("11", "2009"), "11.2009");
    EXPECT_EQ(RegistrationMonthCell("", "2009"), "0.2009");
    EXPECT_EQ(RegistrationMonthCell("03", "2008"), "03.2008");
}

TEST(AutoScout24Cells, UsedCarCategoryCarriesTheWindows1252Apostrophe)
{
    EXPECT_EQ(UsedCarCategoryCell(), "Voiture d\x92occasion");
}

TEST(AutoScout24Cells, BookingStateTranslatesOnlyTheTwoCodes)
{
    EXPECT_EQ(BookingStateCell("RES"), "R\xE9serv\xE9");
    EXPECT_EQ(BookingStateCell("res"), "R\xE9serv\xE9");
    EXPECT_EQ(BookingStateCell("Ven"), "Vendu");
    EXPECT_EQ(BookingStateCell("libre"), "libre");  // passed on as written, not upper-cased
    EXPECT_EQ(BookingStateCell("RESERVE"), "RESERVE");
    EXPECT_EQ(BookingStateCell(""), "");
}

TEST(AutoScout24Cells, ZeroMeansUnknown)
{
    EXPECT_EQ(ZeroAsEmpty("0"), "");
    EXPECT_EQ(ZeroAsEmpty("00"), "00");
    EXPECT_EQ(ZeroAsEmpty("140"), "140");
    EXPECT_EQ(WarrantyPresentCell(""), "0");
    EXPECT_EQ(WarrantyPresentCell("12 mois"), "1");
}

}  // namespace quorrin
