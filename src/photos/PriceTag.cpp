/*
 * Decides whether a price is worth a tag.
 */
#include "photos/PriceTag.h"

#include "platform/Formats.h"

namespace quorrin {

std::string PriceTagText(const std::string& price)
{
    constexpr int kSmallestTaggedPrice = 10;
    // StrToIntDef reads unparsable text as 0, so "abc" and "9" give "", and "12" stays "12".
    return StrToIntDef(price, 0) < kSmallestTaggedPrice ? "" : price;
}

}  // namespace quorrin
