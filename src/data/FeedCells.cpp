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
    for (const char c : value) {
        if (c != '"') row += c == ';' ? '.' : c;
    }
    row += "\";";
    if (voCount == 1) AppendQuoted(rows.Header, columnName);
}

}  // namespace quorrin
