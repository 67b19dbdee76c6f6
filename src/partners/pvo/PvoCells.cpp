/*
 * Appends the PVO feed's cells to a line being built. Each typed writer formats its value and
 * hands it to AppendTextCell, which turns TAB, CR and LF into blanks and adds the ending TAB.
 */
#include "partners/pvo/PvoCells.h"

#include "partners/pvo/PvoValues.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

constexpr char kCellEnd = '\t';

// The French VAT rate went from 19.6 % to 20 % on 1 January 2014.
double VatShareOn(std::string_view date)
{
    // The date's year picks the rate: 31/12/2013 gives 0.196 / 1.196, about 0.1639, and 01/01/2014
    // gives 0.2 / 1.2, about 0.1667.
    const int year = StrToDateDef(date, Now()).Year;
    return year > 2013 ? 0.2 / 1.2 : 0.196 / 1.196;
}

}  // namespace

void AppendTextCell(std::string& line, std::string_view value)
{
    for (const char c : value) line += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    line += kCellEnd;
}

void AppendCentsCell(std::string& line, std::string_view amount)
{
    AppendTextCell(line, FormatFloat("0", AmountOf(amount) * 100));
}

void AppendVatCell(std::string& line, std::string_view amount, std::string_view date)
{
    // An amount of 120 dated after 2013 gives "2000".
    AppendTextCell(line, FormatFloat("0", AmountOf(amount) * VatShareOn(date) * 100));
}

void AppendDateCell(std::string& line, std::string_view date)
{
    AppendTextCell(line, date.empty() ? "" : FormatDateTime("yyyymmdd", DateOf(date)));
}

void AppendYesNoCell(std::string& line, std::string_view value)
{
    AppendTextCell(line, AnsiUpperCase(value) == "TRUE" ? "oui" : "non");
}

}  // namespace quorrin
