#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The option keyword list (InfoComplement, ";VNF;GarCons;") as the quoted feeds test it: a
// vehicle with a warranty text is under the dealer's warranty (";Gar;" added when missing),
// unless it is under the maker's (";GarCons;"), which then replaces the dealer's (every ";Gar;",
// in any letter case, becomes ";"). The record itself keeps its list. Windows-1252.
std::string OptionsWithWarranty(std::string_view options, std::string_view warranty);

}  // namespace quorrin
