#include <gtest/gtest.h>

#include "partners/axecibles/Banner.h"
#include "partners/axecibles/SaleCounters.h"
#include "partners/axecibles/WeekdayLetter.h"

namespace quorrin {

TEST(AxeCiblesRules, WeekdayLetterRunsFromSundayToSaturday)
{
    // 6 to 12 December 2026 run from a Sunday to a Saturday.
    const char* letters[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (int day = 6; day <= 12; ++day) {
        DateTime date;
        date.Year = 2026;
        date.Month = 12;
        date.Day = day;
        EXPECT_EQ(WeekdayLetter(date), letters[day - 6]) << day;
    }
}

TEST(AxeCiblesRules, DiscountIsShownFromTenToUnderFiftyPercent)
{
    struct Case {
        const char* catalogue;
        const char* price;
        const char* discount;
    };
    const Case cases[] = {
        {"200", "170", "15"},
        {"200", "185", ""},      // 7.5 %
        {"200", "90", ""},       // 55 %
        {"200", "0", ""},        // no price: sold at the catalogue price
        {"200", "180", "10"},    // lower bound included
        {"200", "100", ""},      // 50 % excluded
        {"1000", "501", "50"},   // 49.9 % rounds up to 50
        {"200", "171", "15"},    // 14.5 % rounds half away from zero
        {"200", "173", "14"},    // 13.5 %
        {"1000", "899.5", "10"}, // 10.05 %
        {"4804", "4323.60", "10"},   // exactly 10 % in cents, 9.999... in binary
        {"11355.04", "5677.52", ""}, // exactly 50 % in cents, 49.999... in binary
        {"1e308", "8e307", "20"},    // the difference times 100 would overflow
        {"200", "200", ""},
        {"170", "200", ""},      // above the catalogue price
        {"", "170", ""},
        {"prix", "170", ""},     // unreadable prices count as 0
        {"200", "cent", ""},
        {"-200", "-300", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceDiscount(c.catalogue, c.price), c.discount) << c.catalogue << " / " << c.price;
}

TEST(AxeCiblesRules, SoldComesBeforeReserved)
{
    EXPECT_EQ(SaleStatus("12/03/2026", "1"), "vendu");
    EXPECT_EQ(SaleStatus("12/03/2026", "0"), "vendu");
    EXPECT_EQ(SaleStatus("", "1"), "reserve");
    EXPECT_EQ(SaleStatus("", "2"), "reserve");
    EXPECT_EQ(SaleStatus("", "0"), "");
    EXPECT_EQ(SaleStatus("", "oui"), "");
    EXPECT_EQ(SaleStatus("", ""), "");
}

TEST(AxeCiblesRules, TagNeedsTypeTwoAndTheBrandMarkedZ)
{
    EXPECT_EQ(BannerTag("2", "PeugeotZ", "Peugeot"), "Z");
    EXPECT_EQ(BannerTag("1", "PeugeotZ", "Peugeot"), "");
    EXPECT_EQ(BannerTag("02", "PeugeotZ", "Peugeot"), "");
    EXPECT_EQ(BannerTag("2", "Peugeot", "Peugeot"), "");
    EXPECT_EQ(BannerTag("2", "peugeotZ", "Peugeot"), "");
    EXPECT_EQ(BannerTag("2", "Z", ""), "Z");
}

TEST(AxeCiblesRules, SummaryNamesEveryCounter)
{
    EXPECT_EQ(SaleSummary({2, 1, 3, 0}),
              " - 2 Remis\xE9s - 1 Affaires - 3 R\xE9serv\xE9s - 0 Vendus");
    EXPECT_EQ(SaleSummary({}), " - 0 Remis\xE9s - 0 Affaires - 0 R\xE9serv\xE9s - 0 Vendus");
}

}  // namespace quorrin
