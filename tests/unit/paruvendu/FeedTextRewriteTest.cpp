#include <gtest/gtest.h>

#include "partners/paruvendu/FeedTextRewrite.h"

namespace quorrin {
namespace {

TEST(FeedTextRewrite, RenamesIgnoringCaseButCutsOnlyTheExactTags)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<nomphoto3>u</NOMPHOTO3>", "<Photo Num=\"3\">u</Photo>"},
        {"<IDNVO>r</idnvo>", "<id-VO>r</id-VO>"},
        {"<IDVO>7</IDVO><idVO>8</idVO>", "<IDVO>7</IDVO>"},
        // Empty elements in their short form carry no markers.
        {"<RefExpo/><RefExpo>x</RefExpo><NomPhoto2/>", "<RefExpo/><NomPhoto2/>"},
        // The site table goes only when its start tag has attributes.
        {"<InfosSRS EOF=\"0\"><InfosSR/></InfosSRS>", ""},
        {"<InfosSRS><InfosSR/></InfosSRS>", "<InfosSRS><InfosSR/></InfosSRS>"},
        {"<RefVille>1</RefVille><id_Track>A</id_Track><InfoVille>B</InfoVille><TypeVO>2</TypeVO>"
         "<RefSite>C</RefSite>",
         ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(RewriteFeedText(text), expected) << text;
}

}  // namespace
}  // namespace quorrin
