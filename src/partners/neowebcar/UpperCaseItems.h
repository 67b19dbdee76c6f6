#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The items of a ","-separated list that are written wholly in upper case (Windows-1252 letter
// case; an empty item or one without letters counts), each followed by "|":
// "Toit ouvrant, GPS, ABS" -> "GPS|ABS|". One blank after a "," is dropped with it. The rest of
// the list after each item is cut at 20000 characters.
std::string UpperCaseItems(std::string_view list);

}  // namespace quorrin
