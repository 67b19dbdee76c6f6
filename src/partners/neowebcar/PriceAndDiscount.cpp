/*
 * Turns the catalogue and price texts into the advertised price and its discount fraction.
 */
#include "partners/neowebcar/PriceAndDiscount.h"

#include "platform/Formats.h"

namespace quorrin {

PriceAndDiscount PriceAndDiscountOf(std::string_view catalogue, std::string_view price)
{
    const double catalogueValue = StrToFloatDef(catalogue, 0);
    PriceAndDiscount result;
    result.Price = StrToFloatDef(price, 0);
    if (result.Price == 0) result.Price = catalogueValue;
    // With catalogue 20000 and price 15000 the discount is 0.25. An empty price becomes 20000,
    // which is not below the catalogue price, so there is no discount.
    if (result.Price > 0 && catalogueValue > result.Price)
        result.Discount = (catalogueValue - result.Price) / catalogueValue;
    return result;
}

}  // namespace quorrin
