#pragma once

#include <string>

#include "partners/largus/ArgusVehicle.h"

namespace quorrin {

// The LArgus line of one vehicle: 52 quoted cells separated by ";", without line end.
// Windows-1252.
std::string ArgusLine(const ArgusVehicle& vehicle);

}  // namespace quorrin
