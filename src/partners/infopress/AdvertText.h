#pragma once

#include <string>

namespace quorrin {

// What the advert text of a vehicle says. Windows-1252.
struct AdvertFacts {
    bool WithMileage = false;  // Rad1 prints the mileage
    std::string Brand;         // normalised
    std::string ModelVersion;
    std::string Warranty;  // as adjusted with the options
    std::string Options;   // ";"-separated keywords, as adjusted
    std::string Body;
    std::string Power;
    std::string Colour;
    std::string FirstRegistration;
    std::string Mileage;
    std::string Doors;  // "5p avec hayon"
    std::string Seats;
    // Equipment labels, "" when the vehicle lists none.
    std::string InteriorEquipment;
    std::string ExteriorEquipment;
    std::string SafetyEquipment;
    std::string Contact;  // a person's name, or "Standard" for the switchboard
    std::string Phone;
    std::string Company;
    std::string OpeningHours;
    std::string AdvertMessage;
    std::string WarrantyMonths;  // GARANTIE
    std::string MakersWarrantyMessage;
};

// The advert text partners print: blocks of CR LF lines between rules of 44 underscores, from
// the vehicle's name and warranty through its details, equipment and contact to the messages;
// it ends with a rule and no line end.
std::string AdvertText(const AdvertFacts& facts);

}  // namespace quorrin
