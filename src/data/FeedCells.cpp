#include "data/FeedCells.h"

#include "platform/Ansi.h"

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
    AppendQuoted(rows.Row, ReplaceAll(ReplaceAll(value, "\"", ""), ";", "."));
    if (voCount == 1) AppendQuoted(rows.Header, columnName);
}

}  // namespace quorrin
