#include <gtest/gtest.h>

#include "partners/client_feeds/ClientCounts.h"
#include "partners/client_feeds/ClientKeys.h"

namespace quorrin::gateway {
namespace {

TEST(ClientKey, TheCityInUpperCaseWithTheVehicleType)
{
    EXPECT_EQ(ClientKey("Lille", "1"), "LILLE-VO");
    EXPECT_EQ(ClientKey("lille", "2"), "LILLE-VD");
    EXPECT_EQ(ClientKey("Lille", "0"), "LILLE");
    EXPECT_EQ(ClientKey("", "1"), "-VO");
    EXPECT_EQ(ClientKey("\xE9vry", "0"), "\xC9VRY");
    EXPECT_EQ(ClientType(""), "0");
    EXPECT_EQ(ClientType("2"), "2");
}

TEST(ItemList, OnlyWholeItemsAreFound)
{
    ItemList list;
    EXPECT_FALSE(list.Contains("LILLE"));
    EXPECT_FALSE(list.Contains(""));
    list.Add("LILLE-VO");
    list.Add("LILLERS");
    EXPECT_TRUE(list.Contains("LILLE-VO"));
    EXPECT_TRUE(list.Contains("LILLERS"));
    EXPECT_FALSE(list.Contains("LILLE"));
    EXPECT_FALSE(list.Contains("ILLE-VO"));
    EXPECT_FALSE(list.Contains("VO"));
    EXPECT_FALSE(list.Contains(""));
    // A key made of nothing (a client of every type without city) is handled once added.
    list.Add("");
    EXPECT_TRUE(list.Contains(""));
}

TEST(ClientCounts, SummariesNameExclusionsAndDiscountsOnlyWhenThereAreAnyWithTheirPlural)
{
    const struct {
        const char* type;
        ClientCounts counts;
        const char* key;
        const char* total;
    } cases[] = {
        {"1", {12, 1, 2}, "LILLE-VO : 12 VO - 1 exclu - 2 remis\xE9s - ",
         "12 VO transmis, 1 exclu, 2 remis\xE9s"},
        {"2", {3, 2, 1}, "LILLE-VO : 3 VD - 2 exclus - 1 remis\xE9 - ",
         "3 VO transmis, 2 exclus, 1 remis\xE9"},
        {"0", {1, 0, 0}, "LILLE-VO : 1 VO - ", "1 VO transmis"},
        {"0", {0, 0, 0}, "LILLE-VO : 0 VO - ", "0 VO transmis"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeySummary("LILLE-VO", c.type, c.counts), c.key);
        EXPECT_EQ(TotalSummary(c.counts),
                  std::string("Fichiers VO actualis\xE9s sur site FTP au total : ") + c.total);
    }
    ClientCounts totals{1, 0, 1};
    totals += {2, 1, 0};
    EXPECT_EQ(totals.Kept, 3);
    EXPECT_EQ(totals.Excluded, 1);
    EXPECT_EQ(totals.Discounted, 1);
}

}  // namespace
}  // namespace quorrin::gateway
