#include "partners/topannonces/PhotoMarkup.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorrin::topannonces
