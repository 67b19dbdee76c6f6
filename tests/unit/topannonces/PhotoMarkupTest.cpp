#include "partners/topannonces/PhotoMarkup.h"

#include <gtest/gtest.h>

#include "partners/topannonces/PhotoLinks.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {
namespace {

std::string Slots(const std::string& one, const std::string& two, const std::string& rest)
{
    return "<DataVO>" + one + two + rest + "</DataVO>";
}

TEST(TopAnnoncesPhotoMarkup, SlotsBecomeAPhotoListWithoutEmptyPhotos)
{
    const std::string emptyTail =
        "<NOMPHOTO3></NOMPHOTO3><NOMPHOTO4></NOMPHOTO4><NOMPHOTO5></NOMPHOTO5><NOMPHOTO6></NOMPHOTO6>";
    const std::string shortTail = "<NOMPHOTO3/><NOMPHOTO4/><NOMPHOTO5/><NOMPHOTO6/>";
    const std::string twoPhotos = "<DataVO><liste_photos><photo>a</photo><photo>b</photo></liste_photos></DataVO>";
    const std::pair<std::string, std::string> cases[] = {
        {Slots("<NOMPHOTO1>a</NOMPHOTO1>", "<NOMPHOTO2>b</NOMPHOTO2>", emptyTail), twoPhotos},
        // The serialiser writes empty slots in their short form: the same list.
        {Slots("<NOMPHOTO1>a</NOMPHOTO1>", "<NOMPHOTO2>b</NOMPHOTO2>", shortTail), twoPhotos},
        {Slots("<NOMPHOTO1/>", "<NOMPHOTO2>b</NOMPHOTO2>", shortTail),
         "<DataVO><liste_photos><photo>b</photo></liste_photos></DataVO>"},
        {Slots("<NOMPHOTO1/>", "<NOMPHOTO2/>", shortTail), "<DataVO><liste_photos></liste_photos></DataVO>"},
        {Slots("<nomphoto1>a</NomPhoto1>", "<NomPhoto2/>", shortTail),
         "<DataVO><liste_photos><photo>a</photo></liste_photos></DataVO>"},
        // Only the body type spelt exactly so is renamed.
        {"<Carrosserie>Break</Carrosserie><CARROSSERIE>x</CARROSSERIE>",
         "<carrosserie>Break</carrosserie><CARROSSERIE>x</CARROSSERIE>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(MarkUpPhotos(text), expected) << text;
}

// The markup as it has always been made: one replacement after the other over the whole text.
std::string MarkedUpInTurn(std::string text)
{
    const auto name = [](int slot) { return "NOMPHOTO" + std::to_string(slot); };
    for (int slot = 1; slot <= kPhotoSlots; ++slot)
        text = ReplaceAllNoCase(text, "<" + name(slot) + "/>",
                                "<" + name(slot) + "></" + name(slot) + ">");
    text = ReplaceAll(text, "<Carrosserie>", "<carrosserie>");
    text = ReplaceAll(text, "</Carrosserie>", "</carrosserie>");
    for (int slot = 1; slot < kPhotoSlots; ++slot)
        text = ReplaceAllNoCase(text, "</" + name(slot) + ">", "</photo>");
    text = ReplaceAllNoCase(text, "</" + name(kPhotoSlots) + ">", "</photo></liste_photos>");
    text = ReplaceAllNoCase(text, "<" + name(1) + ">", "<liste_photos><photo>");
    for (int slot = 2; slot <= kPhotoSlots; ++slot)
        text = ReplaceAllNoCase(text, "<" + name(slot) + ">", "<photo>");
    return ReplaceAllNoCase(text, "<photo></photo>", "");
}

TEST(TopAnnoncesPhotoMarkup, OddTagsComeOutAsTheReplacementsInTurnLeaveThem)
{
    const std::string texts[] = {
        "<NOMPHOTO10>a</NOMPHOTO10><NOMPHOTO7/><NOMPHOTO0>b</NOMPHOTO0><NOMPHOTO01/>",
        "</NOMPHOTO1/><NOMPHOTO/><NOMPHOTO1 /><<NOMPHOTO2>>x<</NOMPHOTO2>>",
        "<!-- <NOMPHOTO3/> --><![CDATA[<nomPHOTO4>]]><PHOTO></Photo><photo></photo>",
        "<Carrosserie/><Carrosserie><NOMPHOTO1>",
        "x<NOMPHOTO6/",
        "<NOMPHOTO6></NOMPHOTO6><NOMPHOTO1/>é<NOMPHOTÉ1/><NOMPHOTO99999999999/>",
    };
    for (const std::string& text : texts) EXPECT_EQ(MarkUpPhotos(text), MarkedUpInTurn(text)) << text;
}

}  // namespace
}  // namespace quorrin::topannonces
