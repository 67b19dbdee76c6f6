#include "partners/topannonces/AdvertText.h"

#include <array>
#include <utility>

#include "data/EquipmentCodes.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {

namespace {

// The additional codes with the warranty code added when the vehicle has a warranty the codes
// do not already name.
std::string AdditionalCodes(const VehicleFields& vehicle)
{
    constexpr std::string_view warrantyCode = ";Gar;";
    std::string codes = vehicle.Additional;
    if (!vehicle.Warranty.empty() && codes.find(warrantyCode) == std::string::npos)
        codes += warrantyCode;
    return codes;
}

std::string AdditionalLabels(const IXMLCursor& document, const VehicleFields& vehicle)
{
    return ReplaceAllNoCase(ExpandEquipmentCodes(document, AdditionalCodes(vehicle)),
                            "Sous Garantie", "Garantie : " + vehicle.Warranty);
}

}  // namespace

AdvertText DescribeVehicle(const IXMLCursor& document, const VehicleFields& vehicle)
{
    // Only the first heading lacks the separating blank: a description without interior
    // equipment starts with " - ".
    const std::array<std::pair<std::string, const std::string*>, 3> groups{{
        {Ansi("- Equipements Intérieurs : "), &vehicle.Interior},
        {Ansi(" - Equipements Extérieurs : "), &vehicle.Exterior},
        {Ansi(" - Equipements Sécurité : "), &vehicle.Safety},
    }};
    AdvertText text;
    for (const auto& [heading, codes] : groups) {
        const std::string labels = ExpandEquipmentCodes(document, *codes);
        if (labels.empty()) continue;
        text.Description += heading + labels;
        if (!text.EquipmentLabels.empty()) text.EquipmentLabels += ", ";
        text.EquipmentLabels += labels;
    }
    const std::string additional = AdditionalLabels(document, vehicle);
    if (!additional.empty()) text.Description += " - " + additional;
    return text;
}

}  // namespace quorrin::topannonces
