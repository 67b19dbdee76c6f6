#pragma once

#include <string_view>

namespace quorrin {

// The price a vehicle is advertised at and its discount on the catalogue price.
struct PriceAndDiscount {
    double Price = 0;
    // A fraction of the catalogue price (0.25 for 25 percent); 0 without a discount.
    double Discount = 0;
};

// From the PrixCatalogue and Prix fields: a text that is not a number (system decimal
// separator) reads as 0, a price of 0 is the catalogue price, and there is a discount only when
// the price is above 0 and below the catalogue price.
PriceAndDiscount PriceAndDiscountOf(std::string_view catalogue, std::string_view price);

}  // namespace quorrin
