#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The factory option codes of a comma-separated option list ("ABS, Climatisation auto,GPS"),
// each followed by "||" ("ABS||GPS||"): an item stays when it holds no lower-case letter
// (codes, and empty items, do; descriptions do not). One blank after a comma is skipped.
// Windows-1252; "" for an empty list.
std::string OptionCodes(std::string_view list);

}  // namespace quorrin
