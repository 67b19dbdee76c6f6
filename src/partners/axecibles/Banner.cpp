#include "partners/axecibles/Banner.h"

#include <cmath>

#include "platform/Formats.h"

namespace quorrin {

namespace {

constexpr double kSmallestDiscount = 10;
constexpr double kDiscountTooLarge = 50;
constexpr double kTenDecimals = 1e10;

double RateToTenDecimals(double rate)
{
    return std::round(rate * kTenDecimals) / kTenDecimals;
}

}  // namespace

std::string BannerTag(std::string_view typeVO, std::string_view vMarque,
                      std::string_view storedBrand)
{
    const bool tagged = typeVO == "2" && vMarque == std::string(storedBrand) + "Z";
    return tagged ? "Z" : "";
}

std::string SaleStatus(std::string_view dateOrdre, std::string_view cptReservation)
{
    if (!dateOrdre.empty()) return "vendu";
    if (StrToIntDef(cptReservation, 0) != 0) return "reserve";
    return "";
}

std::string PriceDiscount(std::string_view prixCatalogue, std::string_view prix)
{
    const double catalogue = StrToFloatDef(prixCatalogue, 0);
    double price = StrToFloatDef(prix, 0);
    if (price == 0) price = catalogue;
    if (!(price > 0 && catalogue > price)) return "";
    // Prices are decimal texts but the division is binary: 4804 and 4323.60 give 9.99999...
    // instead of 10. The rate is taken to ten decimals, far finer than any two prices in cents
    // can tell apart, so that a rate of exactly 10 %, 50 % or a half lands on its bound.
    const double rate = RateToTenDecimals((catalogue - price) / catalogue * 100);
    if (rate < kSmallestDiscount || rate >= kDiscountTooLarge) return "";
    return FormatFloat("0", rate);
}

}  // namespace quorrin
