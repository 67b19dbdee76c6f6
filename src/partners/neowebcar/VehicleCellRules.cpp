/*
 * Rules that turn single raw vehicle fields into NeoWebCar cells. Each one looks only at its own
 * field and shares no state with the others.
 */
#include "partners/neowebcar/VehicleCellRules.h"

#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

std::string VehicleTypeCell(std::string_view statutVD)
{
    if (statutVD.empty()) return "VN";
    // A single character stays one character: "v" gives "V".
    return AnsiUpperCase(statutVD.substr(0, 2));
}

std::string MileageCell(std::string_view kilometrage)
{
    return kilometrage == "0" ? "10" : std::string(kilometrage);
}

std::string FirstRegistrationCell(std::string_view mec, const DateTime& runTime)
{
    return mec.empty() ? FormatDateTime("dd/mm/yyyy", runTime) : std::string(mec);
}

std::string RegistrationCell(std::string_view immatriculation)
{
    return immatriculation.empty() ? "AA000AA" : std::string(immatriculation);
}

std::string ContactCell(std::string_view contact)
{
    // The contact is compared after upper-casing, so "Standard" is blanked as well. Any other
    // contact keeps its own letter case.
    return AnsiUpperCase(contact) == "STANDARD" ? "" : std::string(contact);
}

}  // namespace quorrin
