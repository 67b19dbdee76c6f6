#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// How the quoted feeds name whom to call. The dealer's systems write STANDARD (any letter
// case) as NomContact when no salesperson is named. Windows-1252.

// "Tél : " for the switchboard, else "Contactez " + nomContact + " au ".
std::string ContactPrefix(std::string_view nomContact);

// The salesperson's name, "" for the switchboard.
std::string ContactName(std::string_view nomContact);

}  // namespace quorrin
