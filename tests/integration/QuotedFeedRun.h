#pragma once

// What the golden tests of the quoted CSV feeds (AnnoncesJaunes, AxeCibles) read from a run:
// the report lines of the memo and the archive the partner received, opened with unzip.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/Installation.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "support/TextLines.h"
#include "support/Unzip.h"

namespace quorrin::test::quotedfeed {

inline const std::filesystem::path Golden =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden";

// The journal lines of the memo and the memo-only "Fichier ... créé" line, in order.
inline std::vector<std::string> ReportLines(const std::string& memo)
{
    std::vector<std::string> report;
    for (const std::string& line : LinesWithoutCr(memo))
        if (line.rfind("-> ", 0) == 0 || line.rfind("Fichier ", 0) == 0) report.push_back(line);
    return report;
}

// The cells of each line of a quoted feed, quotes kept, for messages that name the column.
inline std::vector<std::vector<std::string>> Cells(const std::string& feed)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : LinesWithoutCr(feed)) {
        std::vector<std::string> cells;
        std::istringstream in(line);
        for (std::string cell; std::getline(in, cell, ';');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Compares two feeds cell by cell first, so that a failure names the row and the column.
inline void ExpectSameFeed(const std::string& actual, const std::string& expected)
{
    const auto actualRows = Cells(actual);
    const auto expectedRows = Cells(expected);
    ASSERT_EQ(actualRows.size(), expectedRows.size());
    for (size_t row = 0; row < expectedRows.size(); ++row) {
        ASSERT_EQ(actualRows[row].size(), expectedRows[row].size()) << "row " << row;
        for (size_t column = 0; column < expectedRows[row].size(); ++column)
            EXPECT_EQ(actualRows[row][column], expectedRows[row][column])
                << "row " << row << ", column " << column + 1;
    }
    EXPECT_EQ(actual, expected);
}

}  // namespace quorrin::test::quotedfeed
