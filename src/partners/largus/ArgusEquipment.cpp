/*
 * Builds the text that keyword lookups search; Join puts ", " before a piece only when the text
 * already holds something, so no separator leads.
 */
#include "partners/largus/ArgusEquipment.h"

namespace quorrin {

namespace {

void Join(std::string& text, const std::string& part)
{
    if (!text.empty()) text += ", ";
    text += part;
}

}  // namespace

std::string ArgusEquipmentSource(const ArgusEquipment& equipment)
{
    std::string source;
    // The code list itself is joined; its labels only decide whether it takes part.
    if (!equipment.InteriorLabels.empty()) Join(source, equipment.Interior);
    if (!equipment.ExteriorLabels.empty()) Join(source, equipment.Exterior);
    if (!equipment.SafetyLabels.empty()) Join(source, equipment.Safety);
    if (!equipment.Complement.empty()) Join(source, equipment.Complement);
    return source;
}

}  // namespace quorrin
