#include <gtest/gtest.h>

#include "partners/largus/ArgusCell.h"
#include "partners/largus/ArgusFileName.h"
#include "platform/Ansi.h"

namespace quorrin {
namespace {

TEST(ArgusCell, QuotesEachCellAndSeparatesOnlyBetweenCells)
{
    std::string line;
    AppendArgusCell(line, "Sorbane");
    EXPECT_EQ(line, "\"Sorbane\"");
    AppendArgusCell(line, "");
    AppendArgusCell(line, "a;b");
    EXPECT_EQ(line, "\"Sorbane\";\"\";\"a;b\"");
}

TEST(ArgusCell, DoubleQuoteBecomesBlank)
{
    std::string line;
    AppendArgusCell(line, "90 \"Business\"");
    EXPECT_EQ(line, "\"90  Business \"");
    line.clear();
    AppendArgusCell(line, "\"\"x\"");
    EXPECT_EQ(line, "\"  x \"");
}

TEST(ArgusCell, KeepsWindows1252Bytes)
{
    std::string line;
    AppendArgusCell(line, Ansi("Coupé"));
    EXPECT_EQ(line, "\"Coup\xE9\"");
}

TEST(ArgusCsvFileName, CharactersAWindowsFileNameCannotHoldBecomeUnderscores)
{
    const struct {
        std::string idClient;
        std::string fileName;
    } cases[] = {
        {"CLI001", "CLI001.csv"},
        {"", ".csv"},
        {"..\\x", ".._x.csv"},
        {"../../etc/passwd", ".._.._etc_passwd.csv"},
        {"A/B:1", "A_B_1.csv"},
        {"C*?\"<>|D", "C______D.csv"},
        {Ansi("Société Lille"), Ansi("Société Lille.csv")},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgusCsvFileName(c.idClient), c.fileName) << c.idClient;
}

}  // namespace
}  // namespace quorrin
