#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "PhotoServerFixture.h"
#include "delivery/FtpClient.h"
#include "photos/PhotoName.h"
#include "photos/PhotoOnServer.h"
#include "photos/SyncPhoto.h"

namespace quorrin::test {
namespace {

using Lines = std::vector<std::string>;

// How a server lists folders; the presence answers must not depend on it.
struct ServerKind {
    const char* title;
    std::vector<std::string> refused;
};

void PrintTo(const ServerKind& kind, std::ostream* out)
{
    *out << kind.title;
}

class PhotoPresenceTest : public PhotoServerFixture, public ::testing::WithParamInterface<ServerKind> {
protected:
    PhotoPresenceTest() : PhotoServerFixture({.RefusedCommands = GetParam().refused})
    {
        form.TestPhotoServer = true;
    }

    bool Lists(const std::string& command) const
    {
        for (const std::string& refused : GetParam().refused) {
            if (refused == command) return false;
        }
        return true;
    }

    // The reference: whether the server gives a modification time for the file in its folder.
    bool ServerGivesATime(const std::string& name) const
    {
        FtpClient ftp;
        ftp.Host = server.Host();
        ftp.Username = FtpServer::ReaderUser;
        ftp.Password = FtpServer::Password;
        ftp.Connect();
        try {
            ftp.ChangeDir(PhotoRemoteFolder(Root, name));
        } catch (const std::exception&) {
            return false;
        }
        return ftp.FileDate(PhotoFileName(name)).has_value();
    }

    // Folder names in their listing commands' form, and how often each was listed.
    std::map<std::string, int> Listings(const std::string& command) const
    {
        std::map<std::string, int> counts;
        for (const std::string& line : server.Commands(command)) ++counts[line.substr(command.size() + 1)];
        return counts;
    }
};

TEST_P(PhotoPresenceTest, AnswersAsTheModificationTimeWould)
{
    PutRemote("201/02/clio-a.jpg", "a");
    PutRemote("201/02/Clio-B.jpg", "b");
    PutRemote("201/02/with blank.jpg", "c");
    PutRemote("201/02/nested/deep.jpg", "d");
    PutRemote("201/02/\xC3\xA9t\xC3\xA9.jpg", "e");
    if (Lists("MLSD")) std::filesystem::create_directories(Remote("201/02/sub.jpg"));

    const std::map<std::string, bool> cases = {
        {"201/02/clio-a.jpg", true},
        {"201/02/with blank.jpg", true},
        // Asked from the AAA/BB folder, a name that goes on into a sub-folder is found there.
        {"201/02/nested/deep.jpg", true},
        {"201/02/clio-z.jpg", false},
        // This server tells letter cases apart, as its answer for the time does.
        {"201/02/clio-b.jpg", false},
        // Windows-1252 bytes that the server does not read as this name.
        {"201/02/\xE9t\xE9.jpg", false},
        {"201/02/sub.jpg", false},
        {"301/09/gone.jpg", false},
        // No file name at all.
        {"x.jpg", false},
    };
    std::map<std::string, bool> answers;
    for (const auto& [name, present] : cases) answers[name] = PhotoOnServer(form, name);
    const Lines mdtm = server.Commands("MDTM");
    const auto machineListings = Listings("MLSD");
    const auto nameListings = Listings("NLST");

    for (const auto& [name, present] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ServerGivesATime(name), present);
        EXPECT_EQ(answers[name], present);
    }
    if (Lists("MLSD")) {
        EXPECT_EQ(machineListings, (std::map<std::string, int>{{"/www/marnoth/201/02", 1},
                                                               {"/www/marnoth/301/09", 1}}));
        // Only the names a listing cannot answer for are asked for one by one.
        EXPECT_EQ(mdtm, (Lines{"MDTM clio-b.jpg", "MDTM nested/deep.jpg", "MDTM \xEF\xBF\xBDt\xEF\xBF\xBD.jpg"}));
    } else if (Lists("NLST")) {
        EXPECT_EQ(machineListings.size(), 1u);
        EXPECT_EQ(nameListings, (std::map<std::string, int>{{"/www/marnoth/201/02", 1},
                                                            {"/www/marnoth/301/09", 1}}));
        EXPECT_EQ(mdtm.size(), 3u);
    } else {
        // Each listing command is tried once in the run, then every file is asked for.
        EXPECT_EQ(machineListings.size(), 1u);
        EXPECT_EQ(nameListings.size(), 1u);
        // A missing folder is found missing by its folder change; a name without a file part is
        // never asked for.
        EXPECT_EQ(mdtm.size(), 7u);
    }
}

TEST_P(PhotoPresenceTest, UploadsOfTheRunAreKnownWithoutAskingAgain)
{
    PutLocal("201/02/new.jpg", "n");
    PutLocal("201/02/newm.jpg", "nm");
    std::filesystem::create_directories(Remote("201/02"));

    SyncPhoto(form, "201/02/new.jpg");
    const size_t commandsAfterSync = server.Commands().size();

    EXPECT_TRUE(PhotoOnServer(form, "201/02/new.jpg"));
    EXPECT_TRUE(PhotoOnServer(form, "201/02/newm.jpg"));
    EXPECT_EQ(JournalTexts(), (Lines{"Update 1 : new.jpg", "Update 2 : newm.jpg"}));
    EXPECT_EQ(server.Commands().size(), commandsAfterSync);
}

TEST_P(PhotoPresenceTest, AFailedUploadIsAskedForAgain)
{
    form.paramUserMarnoth = FtpServer::ReaderUser;
    PutLocal("201/02/new.jpg", "n");
    std::filesystem::create_directories(Remote("201/02"));

    SyncPhoto(form, "201/02/new.jpg");
    const size_t asked = server.Commands("MDTM").size();

    EXPECT_FALSE(PhotoOnServer(form, "201/02/new.jpg"));
    EXPECT_EQ(server.Commands("MDTM").size(), asked + 1);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoStore, PhotoPresenceTest,
    ::testing::Values(ServerKind{"MachineListings", {}}, ServerKind{"NameListingsOnly", {"MLSD"}},
                      ServerKind{"NoListings", {"MLSD", "NLST"}}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace quorrin::test
