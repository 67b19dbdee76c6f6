#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "PhotoServerFixture.h"
#include "delivery/FtpClient.h"
#include "photos/SyncPhoto.h"

namespace quorrin::test {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* Photo = "201/02/clio-a.jpg";
constexpr const char* Thumbnail = "201/02/clio-am.jpg";

// Where the photo and its thumbnail lie before the sync, and what the sync must leave.
struct SyncCase {
    const char* title;
    bool testServer;
    bool local;
    bool remote;
    Lines journal;
    int updates;
    bool localAfter;
    bool remoteAfter;
};

// Test listings name a case by its title, not by its bytes.
void PrintTo(const SyncCase& c, std::ostream* out)
{
    *out << c.title;
}

class SyncPhotoMatrix : public PhotoServerFixture,
                        public ::testing::WithParamInterface<SyncCase> {};

TEST_P(SyncPhotoMatrix, JournalsAndTransfersWhatIsMissing)
{
    const SyncCase& c = GetParam();
    form.TestPhotoServer = c.testServer;
    for (const char* name : {Photo, Thumbnail}) {
        if (c.local) PutLocal(name, std::string("local ") + name);
        if (c.remote) PutRemote(name, std::string("server ") + name);
    }

    SyncPhoto(form, Photo);

    EXPECT_EQ(JournalTexts(), c.journal);
    EXPECT_EQ(form.Counters.PhotoUpdates, c.updates);
    for (const char* name : {Photo, Thumbnail}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(std::filesystem::exists(Local(name)), c.localAfter);
        ASSERT_EQ(std::filesystem::exists(Remote(name)), c.remoteAfter);
        // A transfer copies the side that had the file; nothing present is overwritten.
        if (c.localAfter) {
            EXPECT_EQ(TempDir::Read(Local(name)), (c.local ? "local " : "server ") + std::string(name));
        }
        if (c.remoteAfter) {
            EXPECT_EQ(TempDir::Read(Remote(name)), (c.remote ? "server " : "local ") + std::string(name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhotoStore, SyncPhotoMatrix,
    ::testing::Values(
        // Without the presence test every photo counts as present on the server.
        SyncCase{"UntestedPresentLocally", false, true, false, {}, 0, true, false},
        SyncCase{"UntestedMissingLocally", false, false, true,
                 {"Restore 1 : clio-a.jpg", "Restore 2 : clio-am.jpg"}, 2, true, true},
        // Attempts are counted; a download of a file the server lacks leaves nothing behind.
        SyncCase{"UntestedOnNeitherSide", false, false, false,
                 {"Restore 1 : clio-a.jpg", "Restore 2 : clio-am.jpg"}, 2, false, false},
        SyncCase{"TestedOnNeitherSide", true, false, false,
                 {"Pb Existence : 201/02/clio-a.jpg", "Pb Existence : clio-am.jpg"}, 0, false, false},
        // The server has no 201/02 folder yet: it is created for the upload.
        SyncCase{"TestedOnlyLocal", true, true, false,
                 {"Update 1 : clio-a.jpg", "Update 2 : clio-am.jpg"}, 2, true, true},
        SyncCase{"TestedOnlyOnServer", true, false, true,
                 {"Restore 1 : clio-a.jpg", "Restore 2 : clio-am.jpg"}, 2, true, true},
        SyncCase{"TestedOnBothSides", true, true, true, {}, 0, true, true}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(PhotoServerFixture, UntestedServerIsNotAskedAndNotEvenConnected)
{
    std::filesystem::create_directories(Remote("201/02"));
    PutLocal(Photo, "a");
    PutLocal(Thumbnail, "am");

    SyncPhoto(form, Photo);

    EXPECT_EQ(server.Commands(), Lines{});
    EXPECT_FALSE(form.IdFTP1->Connected());
}

TEST_F(PhotoServerFixture, PhotosOfOneFolderNeedOneFolderChange)
{
    form.TestPhotoServer = true;
    std::filesystem::create_directories(Remote("201/02"));
    std::filesystem::create_directories(Remote("201/03"));
    for (const char* name : {"201/02/a.jpg", "201/02/am.jpg", "201/02/b.jpg", "201/02/bm.jpg",
                             "201/03/c.jpg", "201/03/cm.jpg"}) {
        PutLocal(name, name);
    }

    for (const char* name : {"201/02/a.jpg", "201/02/b.jpg", "201/03/c.jpg"}) {
        SyncPhoto(form, name);
    }

    EXPECT_EQ(server.Commands("CWD"),
              (Lines{"CWD /www/marnoth", "CWD /www/marnoth/201/02", "CWD /www/marnoth/201/03"}));
    EXPECT_EQ(server.Commands("STOR").size(), 6u);
    EXPECT_EQ(form.CurrentPhotoDir, "/www/marnoth/201/03/");
}

TEST_F(PhotoServerFixture, NewConnectionForgetsTheFolderOfTheOldOne)
{
    form.TestPhotoServer = true;
    std::filesystem::create_directories(Remote("201/02"));
    for (const char* name : {"201/02/a.jpg", "201/02/am.jpg", "201/02/b.jpg", "201/02/bm.jpg"}) {
        PutLocal(name, name);
    }
    SyncPhoto(form, "201/02/a.jpg");
    form.IdFTP1->Disconnect();

    SyncPhoto(form, "201/02/b.jpg");

    // The new connection starts in the photo root: stored from there, b.jpg would land in it.
    EXPECT_TRUE(std::filesystem::exists(Remote("201/02/b.jpg")));
    EXPECT_FALSE(std::filesystem::exists(Remote("b.jpg")));
    EXPECT_EQ(server.Commands("CWD"), (Lines{"CWD /www/marnoth", "CWD /www/marnoth/201/02",
                                             "CWD /www/marnoth", "CWD /www/marnoth/201/02"}));
}

TEST_F(PhotoServerFixture, LabelsFollowTheLastFile)
{
    form.Counters.PhotoCount = 7;
    PutLocal(Photo, "a");
    PutLocal(Thumbnail, "am");
    form.TestPhotoServer = true;

    SyncPhoto(form, Photo);

    const std::string thumbnailLocal = form.PathImages + "\\201\\02\\clio-am.jpg";
    EXPECT_EQ(form.Label1, "Image 7 : " + thumbnailLocal);
    EXPECT_EQ(form.Label2, thumbnailLocal + " - on transfer");
}

TEST_F(PhotoServerFixture, NameShorterThanEightCharactersIsNeverOnTheServer)
{
    form.TestPhotoServer = true;
    // Files of those names in the photo root would be found if the whole name were asked for.
    PutRemote("x.jpg", "x");
    PutRemote("xm.jpg", "xm");

    SyncPhoto(form, "x.jpg");

    EXPECT_EQ(JournalTexts(), (Lines{"Pb Existence : x.jpg", "Pb Existence : xm.jpg"}));
}

TEST_F(PhotoServerFixture, UnreachableServerIsSwallowed)
{
    form.paramServeurMarnoth = FtpServer::UnusedHost();
    form.TestPhotoServer = true;
    PutLocal(Photo, "a");

    SyncPhoto(form, Photo);

    // Tested and unreachable: missing on the server, so the local photo is due for an upload
    // and the thumbnail is on neither side.
    EXPECT_EQ(JournalTexts(), (Lines{"Update 1 : clio-a.jpg", "Pb Existence : clio-am.jpg"}));
    EXPECT_EQ(form.Counters.PhotoUpdates, 1);
}

TEST_F(PhotoServerFixture, UnreachableUntestedServerStillTriesToRestore)
{
    form.paramServeurMarnoth = FtpServer::UnusedHost();

    SyncPhoto(form, Photo);

    EXPECT_EQ(JournalTexts(), (Lines{"Restore 1 : clio-a.jpg", "Restore 2 : clio-am.jpg"}));
    EXPECT_FALSE(std::filesystem::exists(Local(Photo)));
}

}  // namespace
}  // namespace quorrin::test
