#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorrin {

// Cells of the semicolon-separated feeds. Every text is Windows-1252.

// A plain cell: the value and ";", nothing quoted or escaped (a ";" in the value splits it).
void AppendCsvCell(std::string& line, std::string_view cell);

// The row being built and the header row of a quoted feed.
struct QuotedRows {
    std::string Header;
    std::string Row;
};

// A quoted cell: the value without its double quotes and with "." for ";", in double quotes,
// then ";". While the first vehicle is written (voCount 1) the column name goes to the header
// the same way, unchanged. Line breaks inside the value stay inside the quotes.
void AppendQuotedCell(QuotedRows& rows, int32_t voCount, std::string_view value,
                      std::string_view columnName);

}  // namespace quorrin
