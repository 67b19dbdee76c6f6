#pragma once

#include <cstdint>
#include <string>

namespace quorrin::gateway {

// What the free text of an advert is made of, as the vehicle record carries it (Windows-1252).
struct AdvertFacts {
    int32_t TypeVO = 0;         // 1: VO, 2: VD
    std::string Warranty;       // GARANTIE in months, "" when none
    std::string MakerWarranty;  // MsgGarCons, used when there is no warranty in months
    std::string Message;        // MsgAnnonce
    std::string Contact;        // CONTACT_A_AFFICHER; "STANDARD" for the switchboard
    std::string Telephone;      // TELEPHONE_A_AFFICHER, after the site substitution
    std::string Company;        // LibelleSociete
    std::string OpeningHours;   // HorairesCommercial
    std::string CataloguePrice; // PrixCatalogue
    std::string Price;          // PRIX
};

struct AdvertText {
    std::string Text;      // the "equipements" field
    std::string Discount;  // the "remise" field in whole percent; "" when none is published
};

// The advert's free text: warranty, message, whom to call (not for a VO), company and opening
// hours, joined by ", "; a VD sold between 10 and 50 % below its catalogue price opens with the
// catalogue price and the discount, which is then also given on its own.
AdvertText ComposeAdvertText(const AdvertFacts& facts);

}  // namespace quorrin::gateway
