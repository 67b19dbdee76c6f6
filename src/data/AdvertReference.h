#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace quorrin {

// The week number of a date-time as the advert references carry it: weeks begin on Sunday, the
// week holding 1 January is week 1 when that day is a Sunday to a Wednesday, and a time of day
// after noon already counts as the next day. Two digits ("07", "53").
std::string WeekOfYear(const DateTime& moment);

// A site or exhibition code in two letters: the first letter and the last one in lower case
// (ZIDARAV -> Zv); a code with a "-" well before its end gives the first letter and the one
// after the "-" (LILLE-CENTRE -> LC, but LILLE-SUD -> Ld). A code of one letter gives "".
// Windows-1252 text.
std::string AbbreviateCode(std::string_view code);

// The stem of an advert reference: the first two letters of the category, the site's
// abbreviation, the exhibition's abbreviation when it differs from the site, and the week of
// `now` (left out for SITAUTOPRO, whose gateway dates adverts itself). Callers append "-" and
// the vehicle's idNVO. Windows-1252 text.
std::string BuildReference(std::string_view category, std::string_view site,
                           std::string_view exhibition, std::string_view partnerName,
                           const DateTime& now);

}  // namespace quorrin
