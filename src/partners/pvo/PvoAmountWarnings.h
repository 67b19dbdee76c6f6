#pragma once

#include <string>
#include <vector>

#include "partners/pvo/PvoLine.h"

namespace quorrin {

// One journal line (Windows-1252) for each amount field of the vehicle that holds text that is
// no number: the feed carries 0 for it, and a price of 0 must not go out unnoticed.
std::vector<std::string> UnreadableAmountWarnings(const PvoVehicle& vehicle);

}  // namespace quorrin
