#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// LArgus safety codes of a vehicle's equipment text: AirbagCond 1, AirbagPass 2, ABS 3,
// AirbagLat 4, ESP 6, in that order, joined with "," ("1,3,6"); "" when none occurs.
std::string ArgusSafetyCodes(std::string_view equipmentSource);

}  // namespace quorrin
