#pragma once

#include <string>

namespace quorrin {

// A vehicle's equipment as the LArgus line sends it: the three code lists as written
// (";Clim;RadCD;") with their label lists (ExpandEquipmentCodes), and the InfoComplement text.
// Windows-1252.
struct ArgusEquipment {
    std::string Interior;
    std::string InteriorLabels;
    std::string Exterior;
    std::string ExteriorLabels;
    std::string Safety;
    std::string SafetyLabels;
    std::string Complement;
};

// The text the safety codes and equipment letters are looked for in: each code list whose
// labels are not empty, then the complement when not empty, joined with ", ".
std::string ArgusEquipmentSource(const ArgusEquipment& equipment);

}  // namespace quorrin
