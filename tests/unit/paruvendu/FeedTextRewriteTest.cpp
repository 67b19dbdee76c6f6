#include <gtest/gtest.h>

#include "partners/paruvendu/FeedTextRewrite.h"
#include "partners/paruvendu/PhotoSlots.h"
#include "platform/Ansi.h"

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

// The renamings as one replacement pass each, in their order: the one-pass rewrite must agree.
std::string RenamedOnePassPerTag(std::string text)
{
    for (int slot = 1; slot <= kPhotoSlots; ++slot)
        text = ReplaceAllNoCase(text, "</" + PhotoSlotName(slot) + ">", "</Photo>");
    for (int slot = 1; slot <= kPhotoSlots; ++slot)
        text = ReplaceAllNoCase(text, "<" + PhotoSlotName(slot) + ">",
                                "<Photo Num=\"" + std::to_string(slot) + "\">");
    text = ReplaceAllNoCase(text, "<idNVO>", "<id-VO>");
    return ReplaceAllNoCase(text, "</idNVO>", "</id-VO>");
}

TEST(FeedTextRewrite, RenamesInOnePassWhatOnePassPerTagWould)
{
    const std::string texts[] = {
        "<NomPhoto1>a</NomPhoto1><NOMPHOTO6>b</nomphoto6><NomPhoto7>c</NomPhoto7>",
        "<<NomPhoto2>><</NomPhoto2><//NomPhoto3><NomPhoto4 ><NomPhoto5/></ NomPhoto1>",
        "<idNVO></IdNvo><idNVO/><idNVOx><![CDATA[<NomPhoto1>]]><NomPhoto0><NomPhoto10>",
        "<NomPhoto1", "<", "</", "<>", "</>", ">NomPhoto1>", "<NomPh\xF4to1><NomPhoto1>\xE9",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(RewriteFeedText(text), RenamedOnePassPerTag(text)) << text;
}

}  // namespace
}  // namespace quorrin
