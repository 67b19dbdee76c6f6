#pragma once

#include <string>

namespace quorrin {

// The AutoScout24 and VPN cells that are more than a field copied as it stands.
// Every text is Windows-1252.

// "Voiture d’occasion", with the typographic apostrophe of Windows-1252 (byte 146).
std::string UsedCarCategoryCell();

// Month and year of first registration as "mm.yyyy": a one-digit month gets a leading zero,
// and so does a missing month ("0.2009"), because the partner reads a seven-character text.
std::string RegistrationMonthCell(const std::string& month, const std::string& year);

// The partners read "0" in these fields (CO2, promotion and flash prices) as a real value, so
// an unknown value is sent as an empty cell.
std::string ZeroAsEmpty(const std::string& value);

// The VPN booking state: the codes RES and VEN (any letter case) become the partner's words,
// every other value is passed on as it was written.
std::string BookingStateCell(const std::string& infoVR);

// "1" when the vehicle carries a warranty at all, else "0".
std::string WarrantyPresentCell(const std::string& warranty);

}  // namespace quorrin
