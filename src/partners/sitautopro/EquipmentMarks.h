#pragma once

#include <string>
#include <string_view>

#include "xml/XMLCursor.h"

namespace quorrin::gateway {

// "" for an empty keyword list; otherwise "O" when ";" + keyword + ";" occurs in it (letter case
// counts), else "N". Windows-1252.
std::string EquipmentMark(std::string_view keywords, std::string_view keyword);

// The four equipment keyword lists of a vehicle.
struct EquipmentLists {
    std::string Interior;    // EQUTINTERIEUR
    std::string Exterior;    // EQUTEXTERIEUR
    std::string Safety;      // EQUTSECURITE
    std::string Complement;  // INFOCOMPLEMENT
};

EquipmentLists ReadEquipmentLists(const IXMLCursor& vehicle);

// The gateway's 31 equipment fields of the vehicle the cursor stands on, in the gateway's order,
// from its keyword lists: most answer "O", "N" or "" (no list), a few carry a word ("Radio CD",
// "Climatisation", "alliage"); INTERIEUR is written only for leather seats.
void WriteEquipmentFields(const IXMLCursor& vehicle, const EquipmentLists& lists);

}  // namespace quorrin::gateway
