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

TEST(AppendQuotedCell, CleansQuotesAndSemicolonsWhereverTheyStand)
{
    const struct {
        std::string value, cell;
    } cases[] = {
        {"\"", "\"\";"}, {";", "\".\";"}, {"\";\"", "\".\";"}, {"a;;b\"", "\"a..b\";"}, {"\"\"x", "\"x\";"},
    };
    for (const auto& c : cases) {
        QuotedRows rows;
        AppendQuotedCell(rows, 2, c.value, "T");
        EXPECT_EQ(rows.Row, c.cell) << c.value;
    }
}

}  // namespace
}  // namespace quorrin
