#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace quorrin {

// Delphi's process-wide format settings. The window sets the short date, short time and
// thousands separator at start; the rest comes from the system locale (LoadSystemFormats).
// Texts are Windows-1252.
struct FormatSettings {
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, mmmm d, yyyy";
    std::string LongTimeFormat = "hh:mm:ss";
    std::string ShortTimeFormat = "hh:mm";
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    // Index 0 is January, respectively Sunday.
    std::array<std::string, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
};

// The settings every formatting routine below uses.
FormatSettings& Formats();

// Every setting as the system locale (LC_TIME, LC_NUMERIC of the environment) has it, the
// short date and time formats included; the C locale gives the defaults above with "mm/dd/yy"
// and "hh:mm". Thousand separator: the locale's, "," when it has none.
FormatSettings SystemFormats();

// Copies from SystemFormats() into Formats() what the program keeps from the system: the long
// time format, date and time separators, decimal separator, day and month names and AM/PM
// texts. The short date and time formats and the thousands separator are left alone, since the
// program sets its own.
void LoadSystemFormats();

// Delphi FormatDateTime: d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// t tt am/pm a/p ampm c; "m" or "mm" right after an hour gives minutes; "/" and ":" give the
// date and time separators; text in quotes is copied; any other character is copied.
std::string FormatDateTime(std::string_view format, const DateTime& dateTime);

// Delphi FormatFloat over the placeholders "0" and "#", "." (decimal separator) and ","
// (thousands grouping), with up to three sections "positive;negative;zero" and quoted literals;
// rounds half away from zero on the value's 15 significant digits; any other character is
// copied ("E+" exponent forms are not supported). A literal standing between integer
// placeholders is written only once a digit stands before it, so "## ###" gives "15 000" for
// 15000 and "500" (not " 500") for 500.
std::string FormatFloat(std::string_view format, double value);

// Delphi's general format: up to 15 significant digits, the decimal separator, exponent form
// for very large or very small magnitudes.
std::string FloatToStr(double value);

std::string IntToStr(long long value);

// The whole text as a decimal (or "$" / "0x" hexadecimal) integer with an optional sign and
// leading blanks; otherwise (trailing characters, overflow, empty) the default.
int StrToIntDef(std::string_view text, int defaultValue);

// The whole text, blanks around allowed, as a number written with the decimal separator and an
// optional exponent; otherwise the default.
double StrToFloatDef(std::string_view text, double defaultValue);

// A date written in the order of the short date format with the date separator (a missing year
// is this year's; a two-digit year falls within 50 years of now); otherwise the default.
DateTime StrToDateDef(std::string_view text, const DateTime& defaultValue);

}  // namespace quorrin
