#pragma once

#include <cstdint>
#include <string_view>

namespace quorrin {

// Airbags of a vehicle from its safety keyword list (EqutSecurite): one for the driver
// (AirbagCond), one for the passenger (AirbagPass), two side airbags (AirbagLat); 0 to 4.
int32_t AirbagCount(std::string_view safetyKeywords);

}  // namespace quorrin
