#pragma once

#include <string>

namespace quorrin {

// The number a text starts with, as a cell: "0" when the text does not start with a number.
std::string LeadingNumberCell(const std::string& text);

}  // namespace quorrin
