/*
 * Tests FtpClient against a real local FTP server rooted in a temporary folder, checking both what
 * arrives on disk and which commands the server logged. The fixture's Client helper builds an
 * unconnected client whose status handler appends each reply line to statusLines, and Connected
 * also logs that client in. The tests show the order the client needs: Connect first, then
 * ChangeDir, Put, Get, FileDate, MakeDir or ListFolder, with ChangeDir setting the folder that
 * later transfers use. Most failures throw Error, while a missing file date or a listing command
 * the server refuses gives an empty optional instead.
 */
#include "delivery/FtpClient.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <utime.h>

#include "platform/Error.h"
#include "platform/MessagePump.h"
#include "support/FtpServer.h"
#include "support/TempDir.h"

namespace quorrin {
namespace {

using test::FtpServer;
using test::TempDir;
using ::testing::Contains;

class FtpClientTest : public ::testing::Test {
protected:
    // The server is built from dir because dir is declared first among the members.
    FtpClientTest() : server(dir.Path() / "home") {}

    std::unique_ptr<FtpClient> Client(const std::string& user = FtpServer::WriterUser)
    {
        // The handler captures this, so a client made here must not outlive the fixture.
        auto client = std::make_unique<FtpClient>([this](const std::string& line) {
            statusLines.push_back(line);
        });
        client->Host = server.Host();
        client->Username = user;
        client->Password = FtpServer::Password;
        return client;
    }

    std::unique_ptr<FtpClient> Connected(const std::string& user = FtpServer::WriterUser)
    {
        auto client = Client(user);
        client->Connect();
        return client;
    }

    std::filesystem::path Remote(const std::string& relative) const { return server.Home() / relative; }

    TempDir dir;
    FtpServer server;
    std::vector<std::string> statusLines;
};

TEST_F(FtpClientTest, ConnectLogsInAndEveryReplyLineReachesTheStatusHandler)
{
    auto client = Client();
    EXPECT_FALSE(client->Connected());
    client->Connect();

    EXPECT_TRUE(client->Connected());
    EXPECT_EQ(server.Commands("USER"), std::vector<std::string>{"USER writer"});
    // The server's greeting and login replies both reach the handler.
    EXPECT_THAT(statusLines, Contains("220 pyftpdlib 1.5.7 ready."));
    EXPECT_THAT(statusLines, Contains("230 Login successful."));
    // Each reply line reaches the handler on its own, with its line end removed.
    for (const std::string& line : statusLines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }

    client->Disconnect();
    EXPECT_FALSE(client->Connected());
    // Disconnect sends QUIT before the client reports itself disconnected.
    EXPECT_THAT(server.Commands(), Contains("QUIT"));
}

TEST_F(FtpClientTest, ConnectFailsOnWrongPasswordOrHost)
{
    auto wrongPassword = Client();
    wrongPassword->Password = "wrong";
    EXPECT_THROW(wrongPassword->Connect(), Error);
    EXPECT_FALSE(wrongPassword->Connected());
    // The server's refusal still reaches the status handler before Connect throws.
    EXPECT_THAT(statusLines, Contains("530 Authentication failed."));

    auto wrongHost = Client();
    wrongHost->Host = FtpServer::UnusedHost();
    EXPECT_THROW(wrongHost->Connect(), Error);
    EXPECT_FALSE(wrongHost->Connected());
}

TEST_F(FtpClientTest, OperationsBeforeConnectFail)
{
    auto client = Client();
    // Before Connect, operations throw without sending anything, so the server has logged no
    // command at all.
    EXPECT_THROW(client->ChangeDir("x"), Error);
    EXPECT_THROW(client->FileDate("x"), Error);
    EXPECT_TRUE(server.Commands().empty());
}

TEST_F(FtpClientTest, PutStoresIntoTheFolderReachedByChangeDir)
{
    const auto local = dir.Write("local/feed.xml", "<feed/>");
    std::filesystem::create_directories(Remote("feeds/in"));
    std::filesystem::create_directories(Remote("photos/123"));
    struct Case {
        std::vector<std::string> changes;
        std::string landsIn;
    };
    // Each case lists ChangeDir calls in order, then where the file must land. Relative folders
    // are taken from the current one, and a leading slash starts again from the root, dropping
    // earlier changes.
    for (const Case& c : {Case{{}, "feed.xml"},
                          Case{{"feeds/in"}, "feeds/in/feed.xml"},
                          Case{{"feeds", "in"}, "feeds/in/feed.xml"},
                          Case{{"/photos/123"}, "photos/123/feed.xml"},
                          Case{{"feeds", "/photos", "123"}, "photos/123/feed.xml"}}) {
        // The file from an earlier case is removed, so each case proves its own upload.
        std::filesystem::remove(Remote(c.landsIn));
        auto client = Connected();
        for (const std::string& folder : c.changes) client->ChangeDir(folder);
        client->Put(local.string(), "feed.xml");
        EXPECT_EQ(TempDir::Read(Remote(c.landsIn)), "<feed/>") << c.landsIn;
    }
}

TEST_F(FtpClientTest, PutReplacesARemoteFileAndKeepsOddNames)
{
    // The remote file is longer than the new one, so reading back exactly "new" shows it was
    // replaced whole and not written over in place. Names with blanks, # and % are kept as typed.
    dir.Write("home/in box/a #1 %.txt", "old and longer");
    const auto local = dir.Write("local/new.txt", "new");
    auto client = Connected();
    client->ChangeDir("in box");
    client->Put(local.string(), "a #1 %.txt");
    EXPECT_EQ(TempDir::Read(Remote("in box/a #1 %.txt")), "new");
}

TEST_F(FtpClientTest, OperationsOnOneConnectionLoginOnceAndChangeFolderOnlyWhenItChanges)
{
    std::filesystem::create_directories(Remote("feeds"));
    const auto local = dir.Write("local/a.csv", "a");
    auto client = Connected();
    client->ChangeDir("feeds");
    // The CWD log is captured right after ChangeDir. The later equality then shows that the two
    // Put calls and FileDate sent no further folder change.
    const auto folderChanges = server.Commands("CWD");
    client->Put(local.string(), "a.csv");
    client->Put(local.string(), "b.csv");
    EXPECT_TRUE(client->FileDate("a.csv").has_value());

    EXPECT_EQ(server.Commands("USER").size(), 1u);
    EXPECT_THAT(folderChanges, Contains("CWD feeds"));
    EXPECT_EQ(server.Commands("CWD"), folderChanges);
    EXPECT_EQ(server.Commands("STOR").size(), 2u);
}

TEST_F(FtpClientTest, MissingFolderFailsAndTheClientStaysWhereItWas)
{
    std::filesystem::create_directories(Remote("feeds"));
    const auto local = dir.Write("local/a.csv", "a");
    auto client = Connected();
    client->ChangeDir("feeds");
    // After both failed changes the client is still in feeds, as the upload that follows shows.
    EXPECT_THROW(client->ChangeDir("missing"), Error);
    EXPECT_THROW(client->ChangeDir("/missing"), Error);
    client->Put(local.string(), "a.csv");
    EXPECT_TRUE(std::filesystem::exists(Remote("feeds/a.csv")));
}

TEST_F(FtpClientTest, RefusedOrImpossibleStoresFail)
{
    const auto local = dir.Write("local/a.csv", "a");
    auto reader = Connected(FtpServer::ReaderUser);
    EXPECT_THROW(reader->Put(local.string(), "a.csv"), Error);
    EXPECT_FALSE(std::filesystem::exists(Remote("a.csv")));

    auto writer = Connected();
    EXPECT_THROW(writer->Put((dir.Path() / "local/missing.csv").string(), "missing.csv"), Error);
    EXPECT_THROW(writer->Put((dir.Path() / "local").string(), "folder.csv"), Error);
    // A missing local file and a local folder both throw before any STOR is sent, so the single
    // STOR is the reader's refused one.
    EXPECT_EQ(server.Commands("STOR").size(), 1u);  // the reader's refused one only
}

TEST_F(FtpClientTest, GetRetrievesWithoutOverwritingAndLeavesNothingOnFailure)
{
    dir.Write("home/123/45/abcd.jpg", "photo");
    auto client = Connected(FtpServer::ReaderUser);
    client->ChangeDir("/123/45");

    const auto fresh = dir.Path() / "local-fresh.jpg";
    client->Get("abcd.jpg", fresh.string());
    EXPECT_EQ(TempDir::Read(fresh), "photo");

    const auto existing = dir.Write("local-existing.jpg", "mine");
    // Get refuses to overwrite an existing local file, and that file keeps its content.
    EXPECT_THROW(client->Get("abcd.jpg", existing.string()), Error);
    EXPECT_EQ(TempDir::Read(existing), "mine");

    const auto missing = dir.Path() / "local-missing.jpg";
    // A failed retrieval leaves no local file behind.
    EXPECT_THROW(client->Get("nothere.jpg", missing.string()), Error);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(FtpClientTest, FileDateGivesTheModificationTimeOrNothing)
{
    const auto photo = dir.Write("home/123/45/abcd.jpg", "photo");
    utimbuf times{};
    // The modification time is set to a known stamp. FileDate reports it as fourteen digits, from
    // the year down to the seconds, in UTC.
    times.modtime = 1704164645;  // 2024-01-02 03:04:05 UTC
    times.actime = times.modtime;
    utime(photo.c_str(), &times);

    auto client = Connected(FtpServer::ReaderUser);
    client->ChangeDir("/123/45");
    EXPECT_EQ(client->FileDate("abcd.jpg"), std::optional<std::string>("20240102030405"));
    EXPECT_EQ(client->FileDate("missing.jpg"), std::nullopt);
    // A missing file and an empty name both give nullopt rather than an error.
    EXPECT_EQ(client->FileDate(""), std::nullopt);
    // A name holding a line break throws. Afterwards the connection stays up and the photo still
    // exists, so the DELE that follows the line break was not carried out.
    EXPECT_THROW(client->FileDate("a.jpg\r\nDELE abcd.jpg"), Error);
    EXPECT_TRUE(client->Connected());
    EXPECT_TRUE(std::filesystem::exists(photo));
}

TEST_F(FtpClientTest, MakeDirCreatesFoldersAndFailsOnExistingOnes)
{
    auto client = Connected();
    client->MakeDir("/photos");
    client->ChangeDir("/photos");
    client->MakeDir("123");
    EXPECT_TRUE(std::filesystem::is_directory(Remote("photos/123")));
    // Creating a folder that already exists throws, but the connection stays open.
    EXPECT_THROW(client->MakeDir("123"), Error);
    EXPECT_TRUE(client->Connected());
}

TEST_F(FtpClientTest, ConnectedTurnsFalseWhenTheServerGoesAway)
{
    // A separate server that can be destroyed while the fixture's server keeps running. Connected
    // must notice the closed connection without Disconnect being called.
    auto separate = std::make_unique<FtpServer>(dir.Path() / "other");
    FtpClient client;
    client.Host = separate->Host();
    client.Username = FtpServer::WriterUser;
    client.Password = FtpServer::Password;
    client.Connect();
    separate.reset();
    EXPECT_FALSE(client.Connected());
}

TEST_F(FtpClientTest, TransfersLetTheWindowProcessMessages)
{
    int pumped = 0;
    // The pump counts its calls during a 4 MiB upload (4 << 20 = 4194304 bytes).
    SetMessagePump([&] { ++pumped; });
    const auto local = dir.Write("local/big.bin", std::string(4 << 20, 'x'));
    auto client = Connected();
    client->Put(local.string(), "big.bin");
    // The pump is reset to an empty function, so that later tests do not count into a dead local.
    SetMessagePump({});
    EXPECT_GT(pumped, 0);
    EXPECT_EQ(std::filesystem::file_size(Remote("big.bin")), 4u << 20);
}

TEST_F(FtpClientTest, ListFolderNamesTheFolderWithoutLeavingTheCurrentOne)
{
    dir.Write("home/123/45/abcd.jpg", "a");
    dir.Write("home/123/45/with blank.jpg", "b");
    std::filesystem::create_directories(Remote("123/45/sub"));
    dir.Write("home/feeds/old.csv", "c");
    auto client = Connected();
    client->ChangeDir("feeds");

    // Both listings name an absolute folder while the client sits in feeds.
    auto machine = client->ListFolder("MLSD", "/123/45");
    auto names = client->ListFolder("NLST", "/123/45");

    // Listings come as text: line ends are the client's to choose.
    ASSERT_TRUE(machine.has_value());
    ASSERT_TRUE(names.has_value());
    // Carriage returns are removed, so the checks do not depend on which line ends the client
    // uses.
    std::erase(*machine, '\r');
    std::erase(*names, '\r');
    EXPECT_THAT(*machine, ::testing::HasSubstr("type=file;"));
    EXPECT_THAT(*machine, ::testing::HasSubstr("; with blank.jpg\n"));
    EXPECT_THAT(*machine, ::testing::HasSubstr("type=dir;"));
    // NLST gives bare names one per line, subfolders included, while MLSD carries type facts and
    // names that may contain blanks.
    EXPECT_EQ(*names, "abcd.jpg\nsub\nwith blank.jpg\n");
    EXPECT_EQ(server.Commands("MLSD"), std::vector<std::string>{"MLSD /123/45"});
    // The listings moved nothing: the next file still lands in feeds.
    client->Put(dir.Write("local/new.csv", "n").string(), "new.csv");
    EXPECT_TRUE(std::filesystem::exists(Remote("feeds/new.csv")));
}

TEST_F(FtpClientTest, ListFolderFailsForAMissingFolder)
{
    auto client = Connected();
    // For each command, a folder that does not exist makes ListFolder throw.
    for (const char* command : {"MLSD", "NLST"}) {
        SCOPED_TRACE(command);
        EXPECT_THROW(client->ListFolder(command, "/missing"), Error);
    }
    // The connection survives the refusal.
    EXPECT_TRUE(client->Connected());
    // FileDate still answers afterwards, which proves the connection works and not just that it
    // reports itself connected.
    EXPECT_EQ(client->FileDate("missing.jpg"), std::nullopt);
}

TEST(FtpClientRefusedListingTest, ACommandTheServerDoesNotKnowGivesNothing)
{
    TempDir dir;
    // This server refuses both listing commands. ListFolder then returns nullopt instead of
    // throwing, and the connection survives.
    FtpServer server(dir.Path() / "home", {.RefusedCommands = {"MLSD", "NLST"}});
    FtpClient client;
    client.Host = server.Host();
    client.Username = FtpServer::ReaderUser;
    client.Password = FtpServer::Password;
    client.Connect();

    EXPECT_EQ(client.ListFolder("MLSD", "/"), std::nullopt);
    EXPECT_EQ(client.ListFolder("NLST", "/"), std::nullopt);
    EXPECT_TRUE(client.Connected());
}

}  // namespace
}  // namespace quorrin
