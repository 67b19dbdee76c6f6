#include "partners/axecibles/Banner.h"

#include "platform/Formats.h"

namespace quorrin {

namespace {

constexpr double kSmallestDiscount = 10;
constexpr double kDiscountTooLarge = 50;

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
    // The difference is scaled before dividing, so that whole prices give an exact rate at the
    // bounds and at the halves (200 and 171 give 14.5, not 14.499...).
    const double rate = (catalogue - price) * 100 / catalogue;
    if (rate < kSmallestDiscount || rate >= kDiscountTooLarge) return "";
    return FormatFloat("0", rate);
}

}  // namespace quorrin
