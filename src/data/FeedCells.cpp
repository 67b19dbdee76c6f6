/*
 * Appends semicolon-terminated cells to feed rows, either verbatim or quoted with quotes dropped
 * and semicolons turned to full stops.
 */
#include "data/FeedCells.h"

namespace quorrin {

namespace {

void AppendQuoted(std::string& line, std::string_view text)
{
    line += '"';
    line += text;
    line += "\";";
}

}  // namespace

void AppendCsvCell(std::string& line, std::string_view cell)
{
    line += cell;
    line += ';';
}

void AppendQuotedCell(QuotedRows& rows, int32_t voCount, std::string_view value,
                      std::string_view columnName)
{
    // Quotes are dropped and semicolons become full stops, in one pass over the value.
    std::string& row = rows.Row;
    row += '"';
    // plain marks the start of the run not yet copied; each quote or semicolon flushes the run
    // before it.
    size_t plain = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '"' && value[i] != ';') continue;
        row.append(value.data() + plain, i - plain);
        if (value[i] == ';') row += '.';
        plain = i + 1;
    }
    row.append(value.data() + plain, value.size() - plain);
    row += "\";";
    // Only the first vehicle's row adds header cells.
    if (voCount == 1) AppendQuoted(rows.Header, columnName);
}

}  // namespace quorrin
