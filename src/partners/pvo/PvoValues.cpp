/*
 * Parses amounts and dates with conversions that fall back to 0 or to day 0 on unreadable text.
 */
#include "partners/pvo/PvoValues.h"

#include <cmath>
#include <limits>

#include "platform/Formats.h"

namespace quorrin {

double AmountOf(std::string_view text)
{
    return StrToFloatDef(text, 0);
}

bool IsUnreadableAmount(std::string_view text)
{
    if (text.find_first_not_of(' ') == std::string_view::npos) return false;
    // NaN as the fallback tells unreadable text apart from a real "0". Empty or blank text is
    // excluded first.
    return std::isnan(StrToFloatDef(text, std::numeric_limits<double>::quiet_NaN()));
}

DateTime DateOf(std::string_view text)
{
    return StrToDateDef(text, DateTime{});
}

}  // namespace quorrin
