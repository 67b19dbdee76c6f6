/*
 * Reads the environment's locale into a private locale handle and turns its strftime time and date
 * formats into Delphi-style format strings and separators. SystemLocale feeds Expanded, which
 * writes out composite conversions. SeparatorOf then picks the field separator, and DelphiFormat
 * rewrites the conversions into Delphi codes. SystemFormats assembles a complete FormatSettings
 * from these, while LoadSystemFormats copies only part of it into the single settings object that
 * Formats() returns.
 */
#include <langinfo.h>
#include <locale.h>

#include <string_view>

#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

// Reads the locale named by the environment without making it the process's C locale, which
// would change how every library prints numbers.
class SystemLocale {
public:
    // The empty locale name takes these three categories from the environment (LANG, LC_*), and
    // the null base asks for a new locale object rather than a change to an existing one.
    SystemLocale() : locale_(newlocale(LC_TIME_MASK | LC_NUMERIC_MASK | LC_CTYPE_MASK, "", nullptr))
    {
        // An environment naming a locale that is not installed makes newlocale fail; the C locale
        // then stands in, so the settings fall back to its formats.
        if (!locale_) locale_ = newlocale(LC_ALL_MASK, "C", nullptr);
    }
    ~SystemLocale()
    {
        if (locale_) freelocale(locale_);
    }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

    // Gives "" when both newlocale calls failed, so every caller must accept an empty text.
    std::string Raw(nl_item item) const { return locale_ ? nl_langinfo_l(item, locale_) : ""; }

    // A text of the locale in Windows-1252.
    std::string Text(nl_item item) const
    {
        // Only a codeset reported exactly as "UTF-8" is converted; texts in any other codeset pass
        // through byte for byte.
        const std::string codeset = Raw(CODESET);
        const std::string text = Raw(item);
        return codeset == "UTF-8" ? Utf8ToAnsi(text) : text;
    }

private:
    locale_t locale_ = nullptr;
};

char SingleCharacter(const std::string& text, char fallback)
{
    // A separator must be one byte: a multi-byte text or "?" gives the fallback instead.
    return text.size() == 1 && text != "?" ? text[0] : fallback;
}

bool IsHourConversion(char c)
{
    // The hour conversions; DelphiFormat uses them so that a %M right after an hour becomes "mm".
    return c == 'H' || c == 'I' || c == 'k' || c == 'l';
}

// strftime's composite conversions written out.
std::string Expanded(std::string_view format, const SystemLocale& locale)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // A '%' that ends the format has no conversion letter and is copied as a literal.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        size_t at = i + 1;
        // The E and O modifiers are skipped, so %Ey is handled as %y and the modifier disappears
        // from the output.
        if (format[at] == 'E' || format[at] == 'O') ++at;
        const char conversion = format[at];
        // For example "%T" becomes "%H:%M:%S". %r is expanded recursively, because the locale's
        // own 12-hour format may itself contain %T or %R.
        if (conversion == 'T') out += "%H:%M:%S";
        else if (conversion == 'R') out += "%H:%M";
        else if (conversion == 'D') out += "%m/%d/%y";
        else if (conversion == 'F') out += "%Y-%m-%d";
        else if (conversion == 'r') out += Expanded(locale.Raw(T_FMT_AMPM), locale);
        else out += std::string("%") + conversion;
        // Moves past the conversion letter; the loop's ++i then starts on the next character.
        i = at;
    }
    return out;
}

// The first literal character after the first conversion: the separator of the fields.
char SeparatorOf(std::string_view expanded, char fallback)
{
    // For "%H:%M:%S" this gives ':' and for "%d.%m.%Y" it gives '.'; literal text before the first
    // conversion is ignored.
    bool afterConversion = false;
    for (size_t i = 0; i < expanded.size(); ++i) {
        if (expanded[i] == '%') {
            afterConversion = true;
            // Skips the conversion letter so that it is not mistaken for the separator.
            ++i;
        } else if (afterConversion) {
            return expanded[i];
        }
    }
    // A format with no literal after any conversion, "" included, gives the fallback.
    return fallback;
}

// An strftime format as a Delphi format: the fields' separator becomes "/" or ":", which
// Delphi replaces with the separator again, other letters are quoted.
std::string DelphiFormat(std::string_view expanded, char separator, char placeholder)
{
    std::string out;
    bool afterHour = false;
    for (size_t i = 0; i < expanded.size(); ++i) {
        const char c = expanded[i];
        if (c != '%' || i + 1 == expanded.size()) {
            // The separator becomes the placeholder: "%d.%m.%Y" with '.' and '/' gives
            // "dd/mm/yyyy", and Delphi's "/" then prints DateSeparator '.' again. Letters are
            // quoted so that Delphi does not read them as codes.
            if (c == separator) out += placeholder;
            else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out += std::string("\"") + c + "\"";
            else out += c;
            continue;
        }
        const char conversion = expanded[++i];
        switch (conversion) {
        case 'H': case 'I': out += "hh"; break;
        case 'k': case 'l': out += "h"; break;
        // Delphi reads "mm" right after an hour as minutes and as months elsewhere, so "%H:%M"
        // gives "hh:mm" while a lone "%M" gives "nn".
        case 'M': out += afterHour ? "mm" : "nn"; break;
        case 'S': out += "ss"; break;
        case 'p': case 'P': out += "ampm"; break;
        case 'd': out += "dd"; break;
        case 'e': out += "d"; break;
        case 'm': out += "mm"; break;
        case 'y': out += "yy"; break;
        case 'Y': out += "yyyy"; break;
        case 'b': case 'h': out += "mmm"; break;
        case 'B': out += "mmmm"; break;
        case 'a': out += "ddd"; break;
        case 'A': out += "dddd"; break;
        case '%': out += "%"; break;
        // Conversions with no Delphi counterpart, such as %Z, are dropped.
        default: break;
        }
        // Set after every conversion, so literals between an hour and %M do not clear it, but any
        // other conversion does.
        afterHour = IsHourConversion(conversion);
    }
    return out;
}

void LoadNames(FormatSettings& settings, const SystemLocale& locale)
{
    // Relies on the nl_item constants of each name series being consecutive; ABDAY_1 is Sunday,
    // matching index 0.
    for (int i = 0; i < 12; ++i) {
        settings.ShortMonthNames[i] = locale.Text(ABMON_1 + i);
        settings.LongMonthNames[i] = locale.Text(MON_1 + i);
    }
    for (int i = 0; i < 7; ++i) {
        settings.ShortDayNames[i] = locale.Text(ABDAY_1 + i);
        settings.LongDayNames[i] = locale.Text(DAY_1 + i);
    }
    const std::string am = locale.Text(AM_STR);
    const std::string pm = locale.Text(PM_STR);
    // Locales with a 24-hour clock often give empty AM/PM texts; the English defaults are then
    // kept.
    if (!am.empty()) settings.TimeAMString = am;
    if (!pm.empty()) settings.TimePMString = pm;
}

}  // namespace

// Created with the struct's defaults on first use; every caller shares and may change this one
// object.
FormatSettings& Formats()
{
    static FormatSettings settings;
    return settings;
}

FormatSettings SystemFormats()
{
    const SystemLocale locale;
    FormatSettings settings;
    // T_FMT and D_FMT are expanded once and reused for the separators, the Delphi formats and the
    // 12-hour test.
    const std::string time = Expanded(locale.Raw(T_FMT), locale);
    const std::string date = Expanded(locale.Raw(D_FMT), locale);
    settings.TimeSeparator = SeparatorOf(time, ':');
    settings.DateSeparator = SeparatorOf(date, '/');
    settings.LongTimeFormat = DelphiFormat(time, settings.TimeSeparator, ':');
    settings.ShortDateFormat = DelphiFormat(date, settings.DateSeparator, '/');
    const bool twelveHours = time.find("%I") != std::string::npos || time.find("%l") != std::string::npos;
    settings.ShortTimeFormat = twelveHours ? "h:mm ampm" : "hh:mm";
    settings.DecimalSeparator = SingleCharacter(locale.Text(RADIXCHAR), '.');
    const std::string thousands = locale.Text(THOUSEP);
    // An empty separator gives ','; a multi-byte separator, as "?" or several bytes, gives a
    // space.
    settings.ThousandSeparator = thousands.empty() ? ',' : SingleCharacter(thousands, ' ');
    LoadNames(settings, locale);
    return settings;
}

// Builds the complete system settings and keeps only part of them; LongDateFormat is not taken
// either.
void LoadSystemFormats()
{
    const FormatSettings system = SystemFormats();
    FormatSettings& settings = Formats();
    settings.LongTimeFormat = system.LongTimeFormat;
    settings.DateSeparator = system.DateSeparator;
    settings.TimeSeparator = system.TimeSeparator;
    settings.DecimalSeparator = system.DecimalSeparator;
    settings.TimeAMString = system.TimeAMString;
    settings.TimePMString = system.TimePMString;
    settings.ShortMonthNames = system.ShortMonthNames;
    settings.LongMonthNames = system.LongMonthNames;
    settings.ShortDayNames = system.ShortDayNames;
    settings.LongDayNames = system.LongDayNames;
}

}  // namespace quorrin
