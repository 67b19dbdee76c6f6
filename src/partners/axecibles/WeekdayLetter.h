#pragma once

#include <string>

#include "platform/DateTime.h"

namespace quorrin {

// The letter an AxeCibles reference carries for the day of the run: "A" on Sunday, "B" on
// Monday ... "G" on Saturday.
std::string WeekdayLetter(const DateTime& day);

}  // namespace quorrin
