#pragma once

#include <string>
#include <string_view>

#include "partners/largus/ArgusEquipment.h"

namespace quorrin {

// The dealer's systems write STANDARD (any letter case) when no salesperson is named.
bool IsStandardSeller(std::string_view nomvendeur);

// The advert text of a vehicle: who to call ("Contactez <seller> au " or "Tél : "), the
// telephone, then each non-empty label list with its heading. Never shortened. Windows-1252.
std::string ArgusDescription(std::string_view nomvendeur, std::string_view telephone,
                             const ArgusEquipment& equipment);

}  // namespace quorrin
