/*
 * Exercises DeliverByFtp against a real local FTP server rooted in a temporary folder. The fixture
 * fills the main window's partner parameters and writes a feed under a Windir that points into
 * that folder. Each test then calls DeliverByFtp and checks the status text it returns, the
 * window's labels and memo lines, the files that land on the server and the commands the server
 * logged. The third argument chooses whether form.IdFTP2 stays connected afterwards, which decides
 * whether the next delivery logs in and changes folder again.
 */
#include "delivery/DeliverByFtp.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/TForm1.h"
#include "delivery/FtpClient.h"
#include "platform/IniFile.h"
#include "support/FtpServer.h"
#include "support/TempDir.h"

namespace quorrin {
namespace {

using test::FtpServer;
using test::TempDir;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The three status texts DeliverByFtp returns; they are compared exactly, trailing blanks
// included.
constexpr const char* kOk = "Transfert FTP OK : ";
constexpr const char* kConnectionFailed = "Transfert FTP : Erreur Connexion au serveur. ";
constexpr const char* kTransferFailed = "Transfert FTP : Erreur lors du transfert. ";

// The main window of a run for PARUVENDU whose partner edits point at a real local server.
class DeliverByFtpTest : public ::testing::Test {
protected:
    // The server is built from dir in the initialiser list, which works only because dir is
    // declared before server among the members.
    DeliverByFtpTest() : server(dir.Path() / "home")
    {
        // Windir is pointed into the temporary folder, so the feed and the journal under
        // windows/TEMP both live there. The destructor unsets it again.
        setenv("Windir", (dir.Path() / "windows").c_str(), 1);
        // An options section with no keys, so the default debug behaviour applies; the last test
        // shows that this gives the four debug lines.
        UseOptions("[Options]\r\n");
        form.PartnerName = "PARUVENDU";
        form.paramServeur = server.Host();
        form.paramUser = FtpServer::WriterUser;
        form.paramPassword = FtpServer::Password;
        feed = dir.Write("windows/TEMP/Quorrin/SorbaneDatasVO-20261212.xml", "<feed/>").string();
    }
    ~DeliverByFtpTest() override { unsetenv("Windir"); }

    void UseOptions(const std::string& ini)
    {
        // Replaces the window's settings file with a freshly written one, so that a test can
        // change options between deliveries.
        form.Ini = std::make_unique<IniFile>(dir.Write("Quorrin.ini", ini).string());
    }

    // The texts of the journal lines the run wrote, without their time stamps.
    std::vector<std::string> JournalTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : form.MemoLines) {
            // Only lines that start with "-> " and contain " - " count, and everything after the
            // first " - " is kept; "-> stamp - User :writer" gives "User :writer".
            const size_t stamp = line.find(" - ");
            if (line.starts_with("-> ") && stamp != std::string::npos) texts.push_back(line.substr(stamp + 3));
        }
        return texts;
    }

    std::filesystem::path Remote(const std::string& relative) const { return server.Home() / relative; }

    // The declaration order matters: dir must exist before server is built inside it, and form is
    // built last.
    TempDir dir;
    FtpServer server;
    TForm1 form;
    std::string feed;
};

TEST_F(DeliverByFtpTest, UploadsIntoTheLoginFolderAndReportsOnTheWay)
{
    // Passing true keeps the connection open. With no remote folder set, the file lands in the
    // folder the login starts in.
    EXPECT_EQ(DeliverByFtp(form, feed, true), kOk);

    EXPECT_EQ(TempDir::Read(Remote("SorbaneDatasVO-20261212.xml")), "<feed/>");
    EXPECT_EQ(form.Label1, "Connexion PARUVENDU - on connection");
    EXPECT_EQ(form.Label2, feed + " - on transfer");
    // The server's reply lines are copied into the memo.
    EXPECT_THAT(form.MemoLines, Contains("230 Login successful."));
    EXPECT_TRUE(form.IdFTP2->Connected());
}

TEST_F(DeliverByFtpTest, UploadsIntoTheRemoteFolderAsWritten)
{
    std::filesystem::create_directories(Remote("feeds/in"));
    // The relative and the absolute spelling are both sent to the server unchanged in CWD. Both
    // reach the same folder because the writer's login folder is the server root.
    for (const std::string folder : {"feeds/in", "/feeds/in"}) {
        // The previous round's upload is removed, so the existence check proves this round's
        // transfer.
        std::filesystem::remove(Remote("feeds/in/SorbaneDatasVO-20261212.xml"));
        form.paramRepert = folder;
        EXPECT_EQ(DeliverByFtp(form, feed, false), kOk) << folder;
        EXPECT_TRUE(std::filesystem::exists(Remote("feeds/in/SorbaneDatasVO-20261212.xml"))) << folder;
    }
    EXPECT_THAT(server.Commands("CWD"), Contains("CWD feeds/in"));
    EXPECT_THAT(server.Commands("CWD"), Contains("CWD /feeds/in"));
}

TEST_F(DeliverByFtpTest, ConnectionFailuresUploadNothing)
{
    std::filesystem::create_directories(Remote("feeds"));
    struct Case {
        std::string name, host, password, folder;
    };
    // A missing remote folder counts as a connection error rather than a transfer error. In every
    // case the connection ends closed, even though true asked to keep it.
    for (const Case& c : {Case{"wrong host", FtpServer::UnusedHost(), FtpServer::Password, ""},
                          Case{"wrong password", server.Host(), "wrong", ""},
                          Case{"missing folder", server.Host(), FtpServer::Password, "missing"}}) {
        form.paramServeur = c.host;
        form.paramPassword = c.password;
        form.paramRepert = c.folder;
        EXPECT_EQ(DeliverByFtp(form, feed, true), kConnectionFailed) << c.name;
        EXPECT_FALSE(form.IdFTP2->Connected()) << c.name;
    }
    // Not one STOR reached the server in any of the three cases.
    EXPECT_THAT(server.Commands("STOR"), IsEmpty());
}

TEST_F(DeliverByFtpTest, AFailedFolderChangeIsRetriedByTheNextDelivery)
{
    form.paramRepert = "feeds";
    // The first delivery fails at CWD and leaves no connection behind. The second therefore
    // connects and changes folder anew, and the file lands in feeds only.
    EXPECT_EQ(DeliverByFtp(form, feed, true), kConnectionFailed);
    std::filesystem::create_directories(Remote("feeds"));
    EXPECT_EQ(DeliverByFtp(form, feed, true), kOk);
    EXPECT_TRUE(std::filesystem::exists(Remote("feeds/SorbaneDatasVO-20261212.xml")));
    EXPECT_FALSE(std::filesystem::exists(Remote("SorbaneDatasVO-20261212.xml")));
}

TEST_F(DeliverByFtpTest, RefusedStoreAndMissingFileAreTransferErrors)
{
    // The reader account logs in, but its store is refused, which is reported as a transfer error.
    form.paramUser = FtpServer::ReaderUser;
    EXPECT_EQ(DeliverByFtp(form, feed, false), kTransferFailed);
    EXPECT_FALSE(std::filesystem::exists(Remote("SorbaneDatasVO-20261212.xml")));

    form.paramUser = FtpServer::WriterUser;
    EXPECT_EQ(DeliverByFtp(form, (dir.Path() / "missing.zip").string(), false), kTransferFailed);
    // A Windows-style path to a file that does not exist is also a transfer error.
    EXPECT_EQ(DeliverByFtp(form, "c:\\WINDOWS\\TEMP\\Quorrin\\missing.zip", false), kTransferFailed);
}

TEST_F(DeliverByFtpTest, AKeptConnectionIsReusedWithoutLoginOrFolderChange)
{
    std::filesystem::create_directories(Remote("feeds"));
    form.paramRepert = "feeds";
    // ASSERT stops the test here on failure, because the rest compares against commands recorded
    // during this first delivery.
    ASSERT_EQ(DeliverByFtp(form, feed, true), kOk);
    const auto logins = server.Commands("USER");
    const auto folderChanges = server.Commands("CWD");

    form.SetLabel1("before");
    // Parameters are changed before the second delivery to show that the kept connection is used
    // as it is. No new USER or CWD is sent, Label1 is not rewritten, and the second file lands in
    // the first folder.
    form.paramServeur = FtpServer::UnusedHost();  // new parameters are not read
    form.paramRepert = "elsewhere";
    const std::string second = dir.Write("windows/TEMP/Quorrin/second.csv", "2").string();
    EXPECT_EQ(DeliverByFtp(form, second, true), kOk);

    EXPECT_EQ(server.Commands("USER"), logins);
    EXPECT_EQ(server.Commands("CWD"), folderChanges);
    EXPECT_EQ(form.Label1, "before");
    EXPECT_TRUE(std::filesystem::exists(Remote("feeds/second.csv")));
}

TEST_F(DeliverByFtpTest, WithoutKeepingTheConnectionItIsClosedAfterSuccessAndFailure)
{
    EXPECT_EQ(DeliverByFtp(form, feed, false), kOk);
    EXPECT_FALSE(form.IdFTP2->Connected());
    // Without keeping the connection, one QUIT is sent per delivery, after success and after a
    // failed transfer alike. The two USER commands show that each delivery logs in anew.
    EXPECT_EQ(server.Commands("QUIT").size(), 1u);

    EXPECT_EQ(DeliverByFtp(form, (dir.Path() / "missing.zip").string(), false), kTransferFailed);
    EXPECT_FALSE(form.IdFTP2->Connected());
    EXPECT_EQ(server.Commands("QUIT").size(), 2u);
    EXPECT_EQ(server.Commands("USER").size(), 2u);
}

TEST_F(DeliverByFtpTest, DebugLinesShowTheParametersButNeverThePassword)
{
    // The suffix is appended to the first debug line.
    form.FtpDebugSuffix = " - C042";
    DeliverByFtp(form, feed, false);
    // The four debug lines come in this order. The password appears only as eight asterisks, both
    // in the memo and in the partner's journal file under windows/TEMP.
    EXPECT_THAT(JournalTexts(), ElementsAre("param serveur pour :PARUVENDU - C042", "FTP  :" + server.Host(),
                                            "User :writer", "pwd  :********"));
    for (const std::string& line : form.MemoLines) EXPECT_THAT(line, Not(HasSubstr(FtpServer::Password)));
    const std::string journal = TempDir::Read(dir.Path() / "windows/TEMP/TessilonPARUVENDU.log");
    EXPECT_THAT(journal, HasSubstr("pwd  :********\r\n"));
    EXPECT_THAT(journal, Not(HasSubstr(FtpServer::Password)));
}

TEST_F(DeliverByFtpTest, DebugLinesOnlyWhenTheDebugOptionIsExactlyOne)
{
    struct Case {
        std::string ini;
        size_t lines;
    };
    // A missing Debug key counts as on. Only the exact value 1 or no key at all gives the four
    // lines; 0 and "true" give none.
    for (const Case& c : {Case{"[Options]\r\nDebug=1\r\n", 4}, Case{"[Options]\r\n", 4},
                          Case{"[Options]\r\nDebug=0\r\n", 0}, Case{"[Options]\r\nDebug=true\r\n", 0}}) {
        UseOptions(c.ini);
        // The memo is cleared each round, so the line counts of earlier rounds do not add up.
        form.MemoClear();
        DeliverByFtp(form, feed, false);
        EXPECT_EQ(JournalTexts().size(), c.lines) << c.ini;
    }
}

}  // namespace
}  // namespace quorrin
