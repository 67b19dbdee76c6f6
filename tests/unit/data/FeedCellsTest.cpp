#include "data/FeedCells.h"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

TEST(AppendCsvCell, AppendsTheValueAndASemicolonWithoutQuoting)
{
    std::string line = "A;";
    AppendCsvCell(line, "x;y \"z\"");
    AppendCsvCell(line, "");
    EXPECT_EQ(line, "A;x;y \"z\";;");
}

TEST(AppendQuotedCell, QuotesTheCleanedValueAndNamesTheColumnForTheFirstVehicleOnly)
{
    QuotedRows rows;
    AppendQuotedCell(rows, 1, "Il dit \"oui\"; ok", "Titre");
    AppendQuotedCell(rows, 1, "ligne 1\r\nligne 2", "Texte \"libre\"");
    EXPECT_EQ(rows.Row, "\"Il dit oui. ok\";\"ligne 1\r\nligne 2\";");
    EXPECT_EQ(rows.Header, "\"Titre\";\"Texte \"libre\"\";");

    QuotedRows second;
    AppendQuotedCell(second, 2, "", "Titre");
    EXPECT_EQ(second.Row, "\"\";");
    EXPECT_EQ(second.Header, "");
}

}  // namespace
}  // namespace quorrin
