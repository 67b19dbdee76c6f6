#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace quorrin {

// Cells of the NeoWebCar line that stand in for missing or placeholder values. Windows-1252.

// The first two characters of StatutVD in upper case; "VN" when it is empty ("vd" -> "VD").
std::string VehicleTypeCell(std::string_view statutVD);

// Kilometrage "0" is written "10"; anything else ("00" included) as it stands.
std::string MileageCell(std::string_view kilometrage);

// An empty MEC is the run date, "dd/mm/yyyy" with the system date separator.
std::string FirstRegistrationCell(std::string_view mec, const DateTime& runTime);

// An empty Immatriculation is "AA000AA".
std::string RegistrationCell(std::string_view immatriculation);

// The "STANDARD" contact (any letter case) is no person's name: written empty.
std::string ContactCell(std::string_view contact);

}  // namespace quorrin
