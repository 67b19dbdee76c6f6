#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace quorrin {

// How the PVO feed reads the numbers and dates of an export data document (Windows-1252).

// The text as a decimal number with the system decimal separator, 0 when it is not one.
double AmountOf(std::string_view text);

// True for a text that holds something other than blanks and still is no number: such an
// amount goes out as 0, which the dealer has to hear about.
bool IsUnreadableAmount(std::string_view text);

// The text as a date in the short date format; 30/12/1899 (day 0) when it is not one.
DateTime DateOf(std::string_view text);

}  // namespace quorrin
