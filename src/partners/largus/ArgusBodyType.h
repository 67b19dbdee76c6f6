#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The LArgus body type label of a TypeCarrosserie text: the label of the first known body type
// that the text names, letter case ignored (é and É alike: "coupé" and "COUPÉ" give "Coupé");
// an unknown body type is sent as its text in upper case. Windows-1252.
std::string ArgusBodyType(std::string_view typeCarrosserie);

}  // namespace quorrin
