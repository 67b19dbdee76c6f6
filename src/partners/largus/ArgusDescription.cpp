#include "partners/largus/ArgusDescription.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

void AppendLabels(std::string& text, std::string_view headingUtf8, const std::string& labels)
{
    if (labels.empty()) return;
    text += Ansi(headingUtf8);
    text += labels;
}

}  // namespace

bool IsStandardSeller(std::string_view nomvendeur)
{
    return AnsiUpperCase(nomvendeur) == "STANDARD";
}

std::string ArgusDescription(std::string_view nomvendeur, std::string_view telephone,
                             const ArgusEquipment& equipment)
{
    std::string text;
    if (IsStandardSeller(nomvendeur)) {
        text = Ansi("Tél : ");
    } else {
        text = "Contactez ";
        text += nomvendeur;
        text += " au ";
    }
    text += telephone;
    AppendLabels(text, " - Equipements Intérieurs : ", equipment.InteriorLabels);
    AppendLabels(text, " - Equipements Extérieurs : ", equipment.ExteriorLabels);
    AppendLabels(text, " - Equipements Sécurité : ", equipment.SafetyLabels);
    return text;
}

}  // namespace quorrin
