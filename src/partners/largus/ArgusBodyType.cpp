#include "partners/largus/ArgusBodyType.h"

#include <array>
#include <utility>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

// Body type as the dealer's system writes it -> LArgus label, both UTF-8; first match wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kBodyTypes = {{
    {"4X2", "Tous Terrains"},
    {"4X4", "Tous Terrains"},
    {"Berline", "Berline"},
    {"Break", "Break - Monospace"},
    {"Cabriolet", "Cabriolet"},
    {"Citadine", "Berline"},
    {"Coupé", "Coupé"},
    {"Fourgon", "Utilitaires et véhicules de société"},
    {"Monospace", "Break - Monospace"},
    {"Pick Up", "Utilitaires et véhicules de société"},
    {"Société", "Utilitaires et véhicules de société"},
}};

}  // namespace

std::string ArgusBodyType(std::string_view typeCarrosserie)
{
    const std::string wanted = AnsiUpperCase(typeCarrosserie);
    for (const auto& [bodyType, label] : kBodyTypes) {
        if (AnsiUpperCase(Ansi(bodyType)) == wanted) return Ansi(label);
    }
    return wanted;
}

}  // namespace quorrin
