#include <gtest/gtest.h>

#include "data/DelimitedList.h"

namespace quorrin {
namespace {

TEST(ListHoldsItem, MatchesWholeItemsOnly)
{
    const struct {
        const char* list;
        const char* item;
        bool held;
    } cases[] = {
        {";leboncoin;axecibles;", "leboncoin", true},
        {";leboncoin;axecibles;", "axecibles", true},
        {"leboncoin;axecibles", "axecibles", true},
        {"leboncoin", "leboncoin", true},
        {";all;zerer;zidarav;", "zer", false},
        {";all;zerer;zidarav;", "rer;zid", false},
        {";all;zerer;", "zerer;", false},
        {";all;zerer;", "", false},
        {";;", "", false},
        {"", "all", false},
        {";saint denis;", "saint denis", true},
    };
    for (const auto& c : cases) EXPECT_EQ(ListHoldsItem(c.list, c.item), c.held) << c.list << " / " << c.item;
}

}  // namespace
}  // namespace quorrin
