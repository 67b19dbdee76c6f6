/*
 * Parses integers, floats and dates in the manner of Delphi's StrToIntDef, StrToFloatDef and
 * StrToDateDef, returning the caller's default for any text it does not accept. Float and date
 * parsing follow Formats(): its decimal separator, its date separator and the field order read
 * from its short date format. The scanners advance an explicit position and skip blanks, and each
 * public function requires the whole text to be used, so trailing characters reject it.
 */
#include <cctype>
#include <charconv>
#include <climits>
#include <optional>

#include "platform/Formats.h"

namespace quorrin {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

std::string_view WithoutBlanks(std::string_view text)
{
    text = WithoutLeadingBlanks(text);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::optional<long long> ParseInteger(std::string_view text)
{
    // Only leading blanks are skipped, so "12 " fails because from_chars must use the rest. One
    // sign is allowed, then "$" or "0x" selects hex: "-$1F" gives -31.
    text = WithoutLeadingBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // A sign after the prefix, as in "0x-5", is refused, as is text with nothing left after the
    // sign or prefix.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Magnitudes above LLONG_MAX give nothing, which keeps the negation below from overflowing.
    if (magnitude > static_cast<unsigned long long>(LLONG_MAX)) return std::nullopt;
    const auto value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

// [sign] digits [separator digits] [e|E [sign] digits], at least one mantissa digit.
bool IsFloatSyntax(std::string_view text, char separator)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == separator) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    // "." or "-e5" alone has no mantissa digit and fails, while both "5." and ".5" pass.
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    // With separator ',' the text "1,5e3" passes, while "1.5" stops at '.' and fails here.
    return i == text.size();
}

// Reads up to four digits, as Delphi's date scanner does, skipping blanks before them.
bool ScanNumber(std::string_view text, size_t& pos, int& value, int& digits)
{
    while (pos < text.size() && text[pos] == ' ') ++pos;
    value = 0;
    digits = 0;
    // At most four digits: "123456" reads 1234 and leaves "56", where the next separator check
    // then fails.
    while (pos < text.size() && IsDigit(text[pos]) && digits < 4) {
        value = value * 10 + (text[pos++] - '0');
        ++digits;
    }
    return digits > 0;
}

bool ScanChar(std::string_view text, size_t& pos, char c)
{
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

DateOrder OrderOf(const std::string& shortDateFormat)
{
    for (const char c : shortDateFormat) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The first of D, M or Y decides, in either case: "yyyy-mm-dd" gives YearMonthDay; a
        // format with none of them falls back to month first.
        if (upper == 'D') return DateOrder::DayMonthYear;
        if (upper == 'M') return DateOrder::MonthDayYear;
        if (upper == 'Y') return DateOrder::YearMonthDay;
    }
    return DateOrder::MonthDayYear;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12, which StrToDateDef checks before calling. 1900 is not a leap year,
    // 2000 is.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Two-digit years fall within 50 years either side of now, as Delphi's century window of 50.
int FullYear(int year, int digits)
{
    if (digits > 2) return year;
    // In 2024 windowStart is 1974: "30" gives 30 + 1900 = 1930, below 1974, so 2030; "80" gives
    // 1980.
    const int windowStart = Now().Year - 50;
    int full = year + windowStart / 100 * 100;
    if (full < windowStart) full += 100;
    return full;
}

}  // namespace

int StrToIntDef(std::string_view text, int defaultValue)
{
    const auto value = ParseInteger(text);
    // Values outside int, such as "3000000000", give the default rather than wrapping.
    if (!value || *value < INT_MIN || *value > INT_MAX) return defaultValue;
    return static_cast<int>(*value);
}

double StrToFloatDef(std::string_view text, double defaultValue)
{
    const char separator = Formats().DecimalSeparator;
    text = WithoutBlanks(text);
    if (!IsFloatSyntax(text, separator)) return defaultValue;
    // from_chars refuses a leading '+', so it is dropped, and the configured separator becomes
    // '.', which from_chars reads regardless of locale.
    std::string plain(text.front() == '+' ? text.substr(1) : text);
    for (char& c : plain)
        if (c == separator) c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // An overflow such as "1e999" reports result_out_of_range and gives the default.
    if (error != std::errc() || end != plain.data() + plain.size()) return defaultValue;
    return value;
}

DateTime StrToDateDef(std::string_view text, const DateTime& defaultValue)
{
    const char separator = Formats().DateSeparator;
    size_t pos = 0;
    int first = 0, second = 0, third = 0;
    int firstDigits = 0, secondDigits = 0, thirdDigits = 0;
    if (!ScanNumber(text, pos, first, firstDigits) || !ScanChar(text, pos, separator) ||
        !ScanNumber(text, pos, second, secondDigits))
        return defaultValue;
    // Without a third number the year stays the current one: "3/7" read month first is 7 March of
    // this year.
    const bool hasThird = ScanChar(text, pos, separator);
    if (hasThird && !ScanNumber(text, pos, third, thirdDigits)) return defaultValue;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos != text.size()) return defaultValue;

    DateTime date;
    date.Year = Now().Year;
    switch (OrderOf(Formats().ShortDateFormat)) {
    case DateOrder::DayMonthYear:
        date.Day = first;
        date.Month = second;
        if (hasThird) date.Year = FullYear(third, thirdDigits);
        break;
    case DateOrder::MonthDayYear:
        date.Month = first;
        date.Day = second;
        if (hasThird) date.Year = FullYear(third, thirdDigits);
        break;
    case DateOrder::YearMonthDay:
        // With year-first order a date of two parts is read as month, then day.
        if (hasThird) {
            date.Year = FullYear(first, firstDigits);
            date.Month = second;
            date.Day = third;
        } else {
            date.Month = first;
            date.Day = second;
        }
        break;
    }
    // Impossible dates fail: "31/2/2023" read day first fails, since February 2023 has 28 days.
    if (date.Year < 1 || date.Year > 9999 || date.Month < 1 || date.Month > 12 || date.Day < 1 ||
        date.Day > DaysInMonth(date.Year, date.Month))
        return defaultValue;
    return date;
}

}  // namespace quorrin
