/*
 * Formats doubles the way Delphi does. A magnitude is first reduced to 15 significant decimal
 * digits (Decimal). FormatFloat splits the format into its sections and picks the positive,
 * negative or zero one. A SectionWriter then rounds the number to that section's fraction places
 * and walks the section character by character. Separators are read from Formats() at each call,
 * so the output follows any later change to those settings.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/Formats.h"

namespace quorrin {

namespace {

constexpr int kSignificantDigits = 15;

// A magnitude as decimal digits: 0.d1d2d3... x 10^exponent, no leading or trailing zeros
// (zero has no digits).
struct Decimal {
    std::string digits;
    // 123.45 is digits "12345" with exponent 3; 0.05 is "5" with exponent -1.
    int exponent = 0;
};

// The value's 15 significant digits, the precision Delphi works with for a double.
Decimal ToDecimal(double magnitude)
{
    Decimal decimal;
    if (magnitude == 0) return decimal;
    char text[32];
    // Correctly rounded like printf's "%.14e", without its cost (every price cell asks this).
    const auto written =
        std::to_chars(text, text + sizeof text - 1, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    *written.ptr = '\0';
    const std::string_view form(text);
    const size_t e = form.find('e');
    // The first digit and the digits after the point: 123.45 gives "1.23450000000000e+02", so
    // digits "123450000000000" and exponent 2 + 1 = 3. The trailing zeros are then stripped to
    // "12345".
    decimal.digits = std::string(1, form[0]) + std::string(form.substr(2, e - 2));
    decimal.exponent = std::atoi(text + e + 1) + 1;
    while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

// Rounds half away from zero to the given number of digits after the decimal point.
Decimal Rounded(Decimal decimal, int fractionDigits)
{
    // keep is the number of digits that remain: "12345" with exponent 3 and one fraction digit
    // keeps 4, and the next digit '5' rounds up to "1235", which is 123.5.
    const int keep = decimal.exponent + fractionDigits;
    // A negative keep means the first digit lies below half of the last kept place: 0.0009 to two
    // places is zero.
    if (keep < 0 || decimal.digits.empty()) return {};
    if (keep >= static_cast<int>(decimal.digits.size())) return decimal;
    const bool up = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && decimal.digits[i] == '9') decimal.digits[i--] = '0';
        if (i >= 0) {
            ++decimal.digits[i];
        } else {
            decimal.digits.insert(decimal.digits.begin(), '1');
            ++decimal.exponent;
        }
    }
    while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
    // A value rounded away entirely becomes the canonical zero, with no digits and exponent 0.
    if (decimal.digits.empty()) decimal.exponent = 0;
    return decimal;
}

std::string IntegerDigits(const Decimal& decimal)
{
    if (decimal.exponent <= 0) return "";
    std::string digits = decimal.digits.substr(0, decimal.exponent);
    // Pads with zeros when the exponent passes the digits: "12" with exponent 4 gives "1200".
    digits.resize(decimal.exponent, '0');
    return digits;
}

std::string FractionDigits(const Decimal& decimal)
{
    if (decimal.exponent >= static_cast<int>(decimal.digits.size())) return "";
    if (decimal.exponent >= 0) return decimal.digits.substr(decimal.exponent);
    // A negative exponent puts zeros after the point: "5" with exponent -1 gives "05".
    return std::string(-decimal.exponent, '0') + decimal.digits;
}

std::string NotFinite(double value)
{
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The sections "positive;negative;zero" of a number format; ";" inside quotes is text.
std::vector<std::string_view> Sections(std::string_view format)
{
    // `0.00;"a;b"0` yields two sections. Empty sections are kept, so "0;;" gives three, the last
    // two empty.
    std::vector<std::string_view> sections;
    char quote = 0;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is always added, so the result is never empty.
    sections.push_back(format.substr(start));
    return sections;
}

// What a section asks for: placeholders before and after the decimal point, and grouping.
struct Layout {
    int integerPlaceholders = 0;
    int fractionPlaceholders = 0;
    int requiredFraction = 0;  // placeholders up to the last "0" after the point
    bool hasPoint = false;
    bool grouping = false;
};

// "#,##0.0#" gives 4 integer placeholders, 2 fraction placeholders, 1 required fraction digit and
// grouping. A ',' anywhere outside quotes turns grouping on.
Layout LayoutOf(std::string_view section)
{
    Layout layout;
    char quote = 0;
    for (const char c : section) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '0' || c == '#') {
            if (!layout.hasPoint) {
                ++layout.integerPlaceholders;
            } else {
                ++layout.fractionPlaceholders;
                if (c == '0') layout.requiredFraction = layout.fractionPlaceholders;
            }
        } else if (c == '.') {
            layout.hasPoint = true;
        } else if (c == ',') {
            layout.grouping = true;
        }
    }
    return layout;
}

class SectionWriter {
public:
    SectionWriter(std::string_view section, const Decimal& number)
        : section_(section), layout_(LayoutOf(section))
    {
        // Rounding happens once, to the number of fraction placeholders, so fraction_ never holds
        // more digits than the section can show.
        const Decimal rounded = Rounded(number, layout_.fractionPlaceholders);
        integer_ = IntegerDigits(rounded);
        fraction_ = FractionDigits(rounded);
        // With "0.0#", 2.5 shows "5" and 2 shows "0": the required places are padded with zeros,
        // and optional '#' places show only real digits.
        fractionShown_ = std::max(layout_.requiredFraction, static_cast<int>(fraction_.size()));
        fraction_.resize(fractionShown_, '0');
    }

    std::string Write()
    {
        const int placeholders = layout_.integerPlaceholders;
        // position starts at the leftmost integer placeholder and counts down to 1 at the
        // rightmost.
        int position = placeholders;  // integer placeholder counted from the right, 1-based
        int fractionIndex = 0;
        bool afterPoint = false;
        char quote = 0;
        for (const char c : section_) {
            if (quote) {
                if (c == quote) quote = 0;
                else WriteLiteral(c, position, placeholders);
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if ((c == '0' || c == '#') && !afterPoint) {
                // Only the first integer placeholder writes digits the placeholders cannot hold:
                // "00" with 12345 writes "123" there, then "4" and "5".
                WriteIntegerPlace(c, position, position == placeholders);
                --position;
            } else if (c == '0' || c == '#') {
                // '#' places past the shown digits write nothing, so trailing optional zeros
                // disappear.
                if (fractionIndex < fractionShown_) out_ += fraction_[fractionIndex];
                ++fractionIndex;
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                // Without integer placeholders, the whole integer part is written where the point
                // stands.
                if (placeholders == 0) out_ += integer_;
                // The separator is written only when fraction digits follow. A second '.' is
                // handled by the final branch and written as a literal.
                if (fractionShown_ > 0) out_ += Formats().DecimalSeparator;
            } else if (c != ',') {
                WriteLiteral(c, position, placeholders);
            }
        }
        return out_;
    }

    // True when the rounded value has no integer digits and only zero fraction digits; this
    // selects the zero section and suppresses a "-".
    bool IsZero() const { return integer_.empty() && fraction_.find_first_not_of('0') == std::string::npos; }

private:
    void WriteIntegerPlace(char placeholder, int position, bool first)
    {
        const int digits = static_cast<int>(integer_.size());
        if (first)
            for (int extra = digits; extra > position; --extra) WriteDigit(extra);
        // A '#' beyond the number's digits writes nothing; a '0' writes a zero.
        if (position <= digits) WriteDigit(position);
        else if (placeholder == '0') WriteZero(position);
    }

    void WriteDigit(int position)
    {
        // Maps the right-based position to an index: position 1 is the last digit.
        out_ += integer_[integer_.size() - position];
        AfterDigit(position);
    }

    void WriteZero(int position)
    {
        out_ += '0';
        AfterDigit(position);
    }

    void AfterDigit(int position)
    {
        started_ = true;
        // Positions 4, 7, 10 and so on get a separator after them: 1234567 with "#,##0" gives
        // "1,234,567".
        if (layout_.grouping && position > 1 && (position - 1) % 3 == 0) out_ += Formats().ThousandSeparator;
    }

    // Between integer placeholders a literal only follows a written digit, so that a short
    // number does not start with a separator.
    void WriteLiteral(char c, int position, int placeholders)
    {
        // position has already counted down past the placeholders on the left: "#-###" gives
        // "1-234" for 1234 but "12" for 12, because the '-' comes before any digit is written.
        const bool betweenPlaceholders = position < placeholders && position > 0;
        if (!betweenPlaceholders || started_) out_ += c;
    }

    std::string_view section_;
    Layout layout_;
    std::string integer_;
    std::string fraction_;
    int fractionShown_ = 0;
    bool started_ = false;
    std::string out_;
};

}  // namespace

std::string FormatFloat(std::string_view format, double value)
{
    if (!std::isfinite(value)) return NotFinite(value);
    // An empty format falls back to the general format.
    if (format.empty()) return FloatToStr(value);
    const std::vector<std::string_view> sections = Sections(format);
    const Decimal magnitude = ToDecimal(std::fabs(value));
    // The zero section applies when the positive section would show the value as zero, for example
    // 0.004 under "0.00".
    if (sections.size() >= 3 && !sections[2].empty() && SectionWriter(sections[0], magnitude).IsZero())
        return SectionWriter(sections[2], magnitude).Write();
    // A negative section gets no sign added; it must write its own, for example in parentheses.
    if (value < 0 && sections.size() >= 2 && !sections[1].empty())
        return SectionWriter(sections[1], magnitude).Write();
    SectionWriter writer(sections[0], magnitude);
    const std::string text = writer.Write();
    // A value rounding to zero loses its sign: -0.004 with "0.00" gives "0.00".
    return value < 0 && !writer.IsZero() ? "-" + text : text;
}

std::string FloatToStr(double value)
{
    if (!std::isfinite(value)) return NotFinite(value);
    const Decimal decimal = ToDecimal(std::fabs(value));
    if (decimal.digits.empty()) return "0";
    const std::string sign = value < 0 ? "-" : "";
    const char point = Formats().DecimalSeparator;
    // Exponent form for more than 15 integer digits or for magnitudes below 0.0001: 1e-5 is digits
    // "1" with exponent -4, which gives "1E-5".
    if (decimal.exponent > kSignificantDigits || decimal.exponent < -3) {
        std::string text = sign + decimal.digits.substr(0, 1);
        if (decimal.digits.size() > 1) text += point + decimal.digits.substr(1);
        return text + "E" + std::to_string(decimal.exponent - 1);
    }
    const std::string integer = IntegerDigits(decimal);
    const std::string fraction = FractionDigits(decimal);
    // Magnitudes below 1 get a leading "0" before the point.
    std::string text = sign + (integer.empty() ? "0" : integer);
    if (!fraction.empty()) text += point + fraction;
    return text;
}

std::string IntToStr(long long value)
{
    return std::to_string(value);
}

}  // namespace quorrin
