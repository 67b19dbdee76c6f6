#pragma once

#include <string>

namespace quorrin {

// The price text a tag shows: the text as given when it reads as a whole number of 10 or more,
// "" (no tag) otherwise.
std::string PriceTagText(const std::string& price);

}  // namespace quorrin
