#pragma once

#include <string_view>

namespace quorrin {

// Whether a ";"-delimited list (";leboncoin;axecibles;") holds item as one of its items. Whole
// items only: "zer" is not in ";zerer;", and an empty item is in no list.
bool ListHoldsItem(std::string_view list, std::string_view item);

}  // namespace quorrin
