#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace quorrin {

// Delphi's process-wide format settings. The window sets the short date, short time and
// thousands separator at start; the rest comes from the system locale (LoadSystemFormats).
struct FormatSettings {
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongTimeFormat = "hh:mm:ss";
    std::string ShortTimeFormat = "hh:mm";
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
};

// The settings every formatting routine below uses.
FormatSettings& Formats();

// Long time format, date and time separators and decimal separator from the locale
// (LC_TIME, LC_NUMERIC); the C locale gives "hh:mm:ss", "/", ":" and ".".
void LoadSystemFormats();

// Delphi FormatDateTime: d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// t tt am/pm a/p ampm c; "/" and ":" give the date and time separators; text in quotes is copied.
std::string FormatDateTime(std::string_view format, const DateTime& dateTime);

// Delphi FormatFloat over the placeholders "0" and "#", "." (decimal separator) and ","
// (thousands grouping); rounds half away from zero; any other character is copied.
std::string FormatFloat(std::string_view format, double value);

// Delphi's general format: up to 15 significant digits, the decimal separator, exponent form
// for very large or very small magnitudes.
std::string FloatToStr(double value);

std::string IntToStr(long long value);

// The whole text as a decimal (or "$" hexadecimal) integer, blanks around allowed; otherwise
// the default.
int StrToIntDef(std::string_view text, int defaultValue);

// The whole text as a number written with the decimal separator; otherwise the default.
double StrToFloatDef(std::string_view text, double defaultValue);

// A date written in the order of the short date format with the date separator; otherwise the
// default.
DateTime StrToDateDef(std::string_view text, const DateTime& defaultValue);

}  // namespace quorrin
