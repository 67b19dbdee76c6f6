#include "partners/autoscout24/CopyPartnerPhoto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/TForm1.h"
#include "support/FtpServer.h"
#include "support/TempDir.h"

namespace quorrin {

namespace {

class CopyPartnerPhotoTest : public ::testing::Test {
protected:
    CopyPartnerPhotoTest()
    {
        setenv("Windir", (dir.Path() / "win").c_str(), 1);
        form.PartnerName = "AUTOSCOUT24";
        form.PathImages = (dir.Path() / "images").string();
        form.paramServeurMarnoth = test::FtpServer::UnusedHost();
        form.paramUserMarnoth = test::FtpServer::ReaderUser;
        form.paramPasswordMarnoth = test::FtpServer::Password;
        form.paramRepertMarnoth = "www/marnoth";
        std::filesystem::create_directories(work);
        dir.Write("images/100/01/a.jpg", "photo a");
        dir.Write("images/100/01/am.jpg", "thumbnail a");
        dir.Write("images/100/01/b.jpg", "photo b");
    }

    // The texts of the journal lines written so far, without "-> " and the stamp.
    std::vector<std::string> JournalTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : form.MemoLines) {
            const size_t dash = line.find(" - ");
            if (line.rfind("-> ", 0) == 0 && dash != std::string::npos)
                texts.push_back(line.substr(dash + 3));
        }
        return texts;
    }

    test::TempDir dir;
    std::filesystem::path work = dir.Path() / "work";
    TForm1 form;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(CopyPartnerPhotoTest, CopiesThePhotoUnderTheReferenceAndChecksItsThumbnail)
{
    CopyPartnerPhoto(form, work.string(), 1, "100/01/a.jpg", "PeZvZr10-4711");
    CopyPartnerPhoto(form, work.string(), 2, "100/01/b.jpg", "PeZvZr10-4711");

    EXPECT_EQ(test::TempDir::Read(work / "PeZvZr10-4711_1.jpg"), "photo a");
    EXPECT_EQ(test::TempDir::Read(work / "PeZvZr10-4711_2.jpg"), "photo b");
    EXPECT_FALSE(std::filesystem::exists(work / "PeZvZr10-4711_1m.jpg"));
    EXPECT_EQ(form.Counters.PhotoCount, 2);
    // The photo connection attempt that follows appends its own words to the label.
    EXPECT_EQ(form.Label1.rfind("Image 2 : " + form.PathImages + "\\100/01/b.jpg", 0), 0u)
        << form.Label1;
    // Without the server test every photo counts as on the server.
    EXPECT_EQ(JournalTexts(), Lines{"Pb Existence : 100/01/bm.jpg"});
    EXPECT_EQ(form.Counters.PhotoUpdates, 0);
}

TEST_F(CopyPartnerPhotoTest, AMissingPhotoIsReportedAndNotCopied)
{
    CopyPartnerPhoto(form, work.string(), 1, "200/01/missing.jpg", "LC10-4712");

    EXPECT_TRUE(std::filesystem::is_empty(work));
    EXPECT_EQ(form.Counters.PhotoCount, 1);
    EXPECT_EQ(JournalTexts(),
              (Lines{"Pb Existence : 200/01/missing.jpg", "Pb Existence : 200/01/missingm.jpg"}));
}

TEST_F(CopyPartnerPhotoTest, AReferenceCannotPlaceTheCopyOutsideTheWorkingFolder)
{
    for (const char* reference : {"..\\..\\escaped", "../escaped", "sub/4711"})
        CopyPartnerPhoto(form, work.string(), 1, "100/01/a.jpg", reference);

    EXPECT_TRUE(std::filesystem::is_empty(work));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escaped_1.jpg"));
    EXPECT_FALSE(std::filesystem::exists(work.parent_path().parent_path() / "escaped_1.jpg"));
    EXPECT_EQ(form.Counters.PhotoCount, 3);
}

TEST_F(CopyPartnerPhotoTest, APhotoUrlIsTakenFromThePhotoStore)
{
    CopyPartnerPhoto(form, work.string(), 1, "http://www.marnoth.invalid/100/01/a.JPG", "4711");

    EXPECT_EQ(test::TempDir::Read(work / "4711_1.jpg"), "photo a");
    EXPECT_TRUE(JournalTexts().empty());
}

TEST_F(CopyPartnerPhotoTest, FilesThePhotoServerLacksAreCountedAsUpdates)
{
    test::TempDir serverHome;
    serverHome.Write("www/marnoth/100/01/a.jpg", "photo a");
    test::FtpServer server(serverHome.Path());
    form.paramServeurMarnoth = server.Host();
    form.TestPhotoServer = true;

    CopyPartnerPhoto(form, work.string(), 1, "100/01/a.jpg", "4711");

    EXPECT_EQ(JournalTexts(), Lines{"Update 1 : 100/01/am.jpg"});
    EXPECT_EQ(form.Counters.PhotoUpdates, 1);
    EXPECT_EQ(form.Label2, "Update 1 : " + form.PathImages + "\\100/01/am.jpg");
    EXPECT_TRUE(server.Commands("STOR").empty());  // only checked, never uploaded here
}

}  // namespace quorrin
