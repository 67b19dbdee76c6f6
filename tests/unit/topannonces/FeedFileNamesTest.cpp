#include "partners/topannonces/FeedFileNames.h"

#include <gtest/gtest.h>

#include <tuple>

#include "partners/topannonces/VehicleRewrite.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {
namespace {

TEST(TopAnnoncesFileNames, CustomerNumberAndStartTime)
{
    const DateTime start = DateTime{2026, 12, 8, 20, 33, 12};
    EXPECT_EQ(FeedFileName("12345", start), "12345-20261208203312.xml");
    EXPECT_EQ(ArchiveFileName("12345"), "12345.zip");
    EXPECT_EQ(DatedCopyName(start), "TopAnnonces-20261208.xml");
}

TEST(TopAnnoncesFileNames, CharactersNoWindowsFileNameHoldsBecomeUnderscores)
{
    const std::pair<std::string, std::string> cases[] = {
        {"..\\..\\x", ".._.._x.zip"},
        {"a/b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.zip"},
        {"tab\there", "tab_here.zip"},
        {Ansi("Société 1"), Ansi("Société 1.zip")},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(ArchiveFileName(code), expected) << code;
    EXPECT_EQ(FeedFileName("a/b", DateTime{2026, 1, 2, 3, 4, 5}), "a_b-20260102030405.xml");
}

TEST(TopAnnoncesReference, FirstTwoCharactersOfTheTownAsWritten)
{
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Zidarav", "1234", "Zi-1234"},
        {"ZIDARAV", "1234", "ZI-1234"},
        {"Z", "7", "Z-7"},
        {"", "7", "-7"},
    };
    for (const auto& [town, reference, expected] : cases)
        EXPECT_EQ(AgencyReference(town, reference), expected) << town;
}

}  // namespace
}  // namespace quorrin::topannonces
