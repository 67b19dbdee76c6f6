#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The Version cell: when the version holds the model's name (letter case counting), the first
// occurrence of the name found without regard to case is taken out and double blanks become
// single ones; a text that then starts with a blank is written from its second character, at
// most 100 characters. Any other version is written as it stands. Windows-1252.
// "Clio 1.5 dCi" with "Clio" -> "1.5 dCi"; "CLIO 1.5 dCi" with "Clio" is kept.
std::string VersionCell(std::string_view version, std::string_view model);

}  // namespace quorrin
