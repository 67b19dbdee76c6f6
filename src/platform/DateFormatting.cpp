/*
 * Renders a DateTime through a Delphi-style format string. FormatDateTime builds a DateTimeWriter
 * over the value and the format settings. Append walks the format and groups each run of one
 * repeated character into a token, which AppendToken turns into digits, names, separators or
 * literal text. The tokens c, t, ddddd and dddddd re-enter Append one level deeper, and the A
 * markers together with the look-ahead after an hour decide between the 12-hour and 24-hour clock.
 */
#include <cctype>

#include "platform/Formats.h"

namespace quorrin {

namespace {

// Only the text is upper-cased; the prefix is compared as given, so every prefix passed in must
// already be upper case. For example "am/pm" in the text matches the prefix "AM/PM".
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Delphi's DateTimeToString, token by token. Nested formats (ddddd, c, t) are expanded at most
// two levels deep, as Delphi does, so a format that names itself cannot loop.
class DateTimeWriter {
public:
    // The writer keeps references to the value and the settings, so it must not outlive the
    // DateTime it was given.
    explicit DateTimeWriter(const DateTime& dateTime) : when_(dateTime), settings_(Formats()) {}

    std::string Result() const { return out_; }

    void Append(std::string_view format, int level = 0)
    {
        // Level 0 is the caller's format and expansions run at level 1; anything they would expand
        // further, at level 2, is dropped.
        if (level >= 2) return;
        // lastToken and use12Hours live for one Append call, so a nested format starts afresh.
        // lastToken only follows letters, so in "hh:mm" the ":" leaves it at H and mm writes
        // minutes.
        char lastToken = ' ';
        bool use12Hours = false;
        size_t i = 0;
        while (i < format.size()) {
            const char starter = format[i];
            const char token = Upper(starter);
            // count is the length of the run of one identical character, case included, so "Hh" is
            // two runs of one.
            size_t count = 1;
            while (i + count < format.size() && format[i + count] == starter) ++count;
            const std::string_view rest = format.substr(i);
            // The step can be shorter than count, since a literal run is copied one character per
            // pass. It can also be longer, for a quoted text or a marker.
            i += AppendToken(token, count, rest, format.substr(i + 1), level, lastToken, use12Hours);
            if (std::isalpha(static_cast<unsigned char>(token))) lastToken = token;
        }
    }

private:
    // Appends one token and returns how many format characters it used.
    size_t AppendToken(char token, size_t count, std::string_view rest, std::string_view after,
                       int level, char lastToken, bool& use12Hours)
    {
        switch (token) {
        case 'Y':
            // yy writes the year 2024 as "24"; three or more y write the whole year, padded to
            // four digits.
            AppendNumber(count <= 2 ? when_.Year % 100 : when_.Year, count <= 2 ? 2 : 4);
            return count;
        case 'M':
            if (lastToken == 'H') AppendNumber(when_.Minute, count > 2 ? 2 : count);
            else AppendMonth(count);
            return count;
        case 'D':
            AppendDay(count, level);
            return count;
        case 'H':
            // An am/pm marker after the hour, with no other h in between, switches to the 12-hour
            // clock before the hour is written. For example "h:nn am/pm" at 14:05 writes "2:05
            // pm".
            use12Hours = use12Hours || TwelveHourMarkerFollows(rest.substr(count));
            AppendNumber(Hour(use12Hours), count > 2 ? 2 : count);
            return count;
        case 'N':
            AppendNumber(when_.Minute, count > 2 ? 2 : count);
            return count;
        case 'S':
            AppendNumber(when_.Second, count > 2 ? 2 : count);
            return count;
        case 'Z':
            // z writes 7 ms as "7", and zzz writes it as "007".
            AppendNumber(when_.Millisecond, count > 3 ? 3 : count);
            return count;
        case 'T':
            Append(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, level + 1);
            return count;
        case 'C':
            Append(settings_.ShortDateFormat, level + 1);
            // Exactly midnight gives the date alone, with no trailing space.
            if (when_.Hour || when_.Minute || when_.Second || when_.Millisecond) {
                out_ += ' ';
                Append(settings_.LongTimeFormat, level + 1);
            }
            return count;
        case 'A':
            use12Hours = use12Hours || StartsWithNoCase(rest, "AM/PM") ||
                         StartsWithNoCase(rest, "A/P") || StartsWithNoCase(rest, "AMPM");
            return AppendMarker(rest);
        case '/':
            out_ += settings_.DateSeparator;
            return 1;
        case ':':
            out_ += settings_.TimeSeparator;
            return 1;
        case '"':
        case '\'': {
            // after starts past the opening quote, and close+2 covers both quotes, so 'at' writes
            // "at" and moves 4. An unclosed quote copies the rest of the format and ends it.
            const size_t close = after.find(rest[0]);
            out_ += after.substr(0, close);
            return close == std::string_view::npos ? rest.size() : close + 2;
        }
        default:
            out_ += rest[0];
            return 1;
        }
    }

    // Delphi decides on the 12-hour clock by looking ahead to the next hour token.
    static bool TwelveHourMarkerFollows(std::string_view rest)
    {
        bool quoted = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            const char c = rest[i];
            if (c == '"' || c == '\'') quoted = !quoted;
            if (quoted) continue;
            if (c == 'h' || c == 'H') return false;
            if (c == 'a' || c == 'A')
                return StartsWithNoCase(rest.substr(i), "AM/PM") || StartsWithNoCase(rest.substr(i), "A/P") ||
                       StartsWithNoCase(rest.substr(i), "AMPM");
        }
        return false;
    }

    int Hour(bool use12Hours) const
    {
        if (!use12Hours) return when_.Hour;
        // On the 12-hour clock 0 becomes 12, 13..23 become 1..11, and 12 stays 12.
        if (when_.Hour == 0) return 12;
        return when_.Hour > 12 ? when_.Hour - 12 : when_.Hour;
    }

    size_t AppendMarker(std::string_view rest)
    {
        const bool afternoon = when_.Hour >= 12;
        if (StartsWithNoCase(rest, "AM/PM")) {
            // The marker's own letters are copied, so the format's case shows in the result:
            // "am/pm" at 15:00 writes "pm".
            out_ += rest.substr(afternoon ? 3 : 0, 2);
            return 5;
        }
        if (StartsWithNoCase(rest, "A/P")) {
            out_ += rest.substr(afternoon ? 2 : 0, 1);
            return 3;
        }
        if (StartsWithNoCase(rest, "AMPM")) {
            out_ += afternoon ? settings_.TimePMString : settings_.TimeAMString;
            return 4;
        }
        if (StartsWithNoCase(rest, "AAAA")) {
            out_ += settings_.LongDayNames[DayOfWeek(when_) - 1];
            return 4;
        }
        if (StartsWithNoCase(rest, "AAA")) {
            out_ += settings_.ShortDayNames[DayOfWeek(when_) - 1];
            return 3;
        }
        // A lone A that starts no marker is written as itself.
        out_ += rest[0];
        return 1;
    }

    void AppendMonth(size_t count)
    {
        if (count <= 2) AppendNumber(when_.Month, count);
        else if (when_.Month < 1 || when_.Month > 12) return;
        else if (count == 3) out_ += settings_.ShortMonthNames[when_.Month - 1];
        else out_ += settings_.LongMonthNames[when_.Month - 1];
    }

    void AppendDay(size_t count, int level)
    {
        if (count <= 2) AppendNumber(when_.Day, count);
        else if (count == 3) out_ += settings_.ShortDayNames[DayOfWeek(when_) - 1];
        else if (count == 4) out_ += settings_.LongDayNames[DayOfWeek(when_) - 1];
        else if (count == 5) Append(settings_.ShortDateFormat, level + 1);
        else Append(settings_.LongDateFormat, level + 1);
    }

    void AppendNumber(int value, size_t minimumDigits)
    {
        std::string digits = std::to_string(value);
        // Pads with zeros to the minimum width but never cuts a longer number, so d writes 5 and
        // dd writes 05.
        if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
        out_ += digits;
    }

    const DateTime& when_;
    const FormatSettings& settings_;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(std::string_view format, const DateTime& dateTime)
{
    DateTimeWriter writer(dateTime);
    // An empty format means "c": the short date, plus the long time when the time is not midnight.
    writer.Append(format.empty() ? std::string_view("c") : format);
    return writer.Result();
}

}  // namespace quorrin
