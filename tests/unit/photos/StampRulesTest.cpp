/*
 * Tests the price tag text and the stamped photo name derived from a photo name.
 */
#include <gtest/gtest.h>

#include <string>

#include "photos/PriceTag.h"
#include "photos/StampedName.h"

namespace quorrin::test {
namespace {

// Only whole numbers of ten and above give a tag, which is the price text itself.
TEST(PriceTagText, PricesBelowTenAndTextsThatAreNoNumberGiveNoTag)
{
    const struct {
        const char* price;
        const char* tag;
    } cases[] = {
        {"15", "15"}, {"10", "10"}, {"1500", "1500"}, {"9", ""},
        {"5", ""},    {"-20", ""},  {"", ""},         {"abc", ""}, {"15 %", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PriceTagText(c.price), c.tag) << c.price;
}

// Later dashes are dropped too: "vo-12-b.jpg" keeps "vo-", and empty letters still leave the dash.
TEST(StampedPhotoName, KeepsTheNameUpToItsFirstDashThenTheLetters)
{
    const struct {
        const char* name;
        const char* letters;
        const char* stamped;
    } cases[] = {
        {"123/45/6789-2.jpg", "TZT", "123/45/6789-TZT.jpg"},
        {"123/45/6789-2.jpg", "A", "123/45/6789-A.jpg"},
        {"123/45/6789-2.jpg", "", "123/45/6789-.jpg"},
        {"123/45/vo-12-b.jpg", "TZ", "123/45/vo-TZ.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(StampedPhotoName(c.name, c.letters), c.stamped) << c.name;
}

}  // namespace
}  // namespace quorrin::test
