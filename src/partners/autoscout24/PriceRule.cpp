/*
 * Keeps the new price only when it is not below the sale price: sale 15000 and new 18000 give
 * "18000", while sale 20000 gives "".
 */
#include "partners/autoscout24/PriceRule.h"

#include "platform/Formats.h"

namespace quorrin {

std::string NewPriceCell(const std::string& salePrice, const std::string& newPrice)
{
    double sale = StrToFloatDef(salePrice, 0);
    double fresh = StrToFloatDef(newPrice, 0);
    // So an absent sale price keeps the new price: "" with "18000" gives "18000".
    if (sale == 0)
        sale = fresh;
    if (fresh < sale)
        fresh = 0;
    return fresh > 0 ? FloatToStr(fresh) : std::string();
}

}  // namespace quorrin
