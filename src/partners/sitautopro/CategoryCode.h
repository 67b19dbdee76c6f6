#pragma once

#include <string>
#include <string_view>

namespace quorrin::gateway {

// The gateway's category code of a body type ("Coupé" -> "11500"): accents of é and è do not
// count, nor does letter case; a body type outside the gateway's table is a saloon, "11100".
// Windows-1252.
std::string CategoryCode(std::string_view bodyType);

}  // namespace quorrin::gateway
