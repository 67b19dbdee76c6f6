#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorrin {

// Clean-ups of the vehicle texts of an export data document before they go into a feed. Every
// text is Windows-1252; removals ignore letter case.

// The text without blanks and control characters (every byte up to the space) at both ends.
std::string Trim(std::string_view text);

// "VW", "VU" and "VUL", exactly so written, become "Volkswagen"; any other brand is kept.
std::string NormaliseBrand(std::string_view brand);

// The decimal integer written before the first blank or lower-case "p" ("5p", "5 portes",
// "12"), or the whole text when it has neither; `fallback` when that piece is not an integer.
int32_t LeadingNumber(std::string_view text, int32_t fallback);

// The version text without the model's name ("Clio 1.5 dCi" with "Clio" -> "1.5 dCi"), also
// when the model is spelt with "é" and the version without ("Megane 1.9" with "Mégane"), trimmed.
std::string CleanModelVersion(std::string_view version, std::string_view model);

// "12 mois" -> "12".
std::string StripMonths(std::string_view text);

// "5 portes avec hayon" -> "5", "3p" -> "3".
std::string StripDoorWords(std::string_view text);

}  // namespace quorrin
