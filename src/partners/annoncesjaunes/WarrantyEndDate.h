#pragma once

#include <cstdint>
#include <optional>

#include "platform/DateTime.h"

namespace quorrin {

// The last day of a warranty of `months` months that starts `today`: the month moved on by the
// count (back for a negative one, across years either way) and the day kept at most at 28, so
// that every month has it (31 March + 24 months gives 28 March two years on). No date when the
// result falls outside the years 1 to 9999 that dates can hold.
std::optional<DateTime> WarrantyEndDate(int32_t months, const DateTime& today);

}  // namespace quorrin
