#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// What the first photo of an AxeCibles vehicle is stamped with. Every text is Windows-1252.
struct Banner {
    std::string Tag;       // "Z" for the logo, else ""
    std::string Status;    // "vendu", "reserve" or "": the overlay that names the sale status
    std::string Discount;  // the discount in whole percent ("15"), or ""

    bool Any() const { return !Tag.empty() || !Status.empty() || !Discount.empty(); }
};

// "Z" for a vehicle of TypeVO "2" whose vMarque is its stored brand followed by "Z".
std::string BannerTag(std::string_view typeVO, std::string_view vMarque,
                      std::string_view storedBrand);

// "vendu" once ordered (DateOrdre set), else "reserve" while reserved (CptReservation a number
// other than 0), else "".
std::string SaleStatus(std::string_view dateOrdre, std::string_view cptReservation);

// The discount off the catalogue price (prices as decimal texts; unreadable ones count as 0, a
// price of 0 is the catalogue price itself), in whole percent rounded half away from zero, when
// it is at least 10 % and under 50 %; "" otherwise.
std::string PriceDiscount(std::string_view prixCatalogue, std::string_view prix);

}  // namespace quorrin
