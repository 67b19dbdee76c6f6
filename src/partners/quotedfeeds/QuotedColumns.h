#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/FeedCells.h"
#include "platform/Ansi.h"

namespace quorrin {

// One column of a quoted feed: its name as the source spells it (UTF-8) and how a vehicle fills
// its cell.
template <typename Vehicle>
struct QuotedColumn {
    std::string_view HeaderUtf8;
    std::string (*Value)(const Vehicle&);
};

// A partner's columns with their names converted once to the feed's Windows-1252.
template <typename Vehicle>
class QuotedColumns {
public:
    template <size_t N>
    explicit QuotedColumns(const QuotedColumn<Vehicle> (&columns)[N]) : columns_(columns)
    {
        for (const QuotedColumn<Vehicle>& column : columns_)
            headers_.push_back(Ansi(column.HeaderUtf8));
    }

    // Appends the vehicle's cells to rows.Row, in column order (and the column names to
    // rows.Header while the first vehicle is written).
    void AppendRow(QuotedRows& rows, int32_t voCount, const Vehicle& vehicle) const
    {
        for (size_t i = 0; i < columns_.size(); ++i)
            AppendQuotedCell(rows, voCount, columns_[i].Value(vehicle), headers_[i]);
    }

private:
    std::span<const QuotedColumn<Vehicle>> columns_;
    std::vector<std::string> headers_;
};

}  // namespace quorrin
