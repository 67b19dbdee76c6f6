#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// LArgus equipment letters of a vehicle's equipment text, in the feed's order A ... Z, H1, J1,
// K1, L1, M1 (there is no N), joined with ","; M stands for any radio (RadCD, RadCass or RadMP3)
// and comes once. "" when no keyword occurs.
std::string ArgusEquipmentLetters(std::string_view equipmentSource);

}  // namespace quorrin
