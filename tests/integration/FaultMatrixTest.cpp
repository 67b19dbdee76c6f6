// Runs of the real program whose servers or disk let it down. Each must end with the status text
// that opens its closing journal line, never report as arrived what did not arrive, deliver no
// partial feed and end with the exit code of its outcome.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/FtpServer.h"
#include "support/Installation.h"
#include "support/SilentServer.h"
#include "support/TempDir.h"

namespace quorrin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kGolden =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden";
constexpr const char* kStamp = "08/12/2026 20:33:12 - ";
constexpr const char* kConnectionFailed = "Transfert FTP : Erreur Connexion au serveur. ";
constexpr const char* kTransferFailed = "Transfert FTP : Erreur lors du transfert. ";

// A short time-out keeps a hung server from holding a test, yet leaves a loaded machine time to
// connect: 3 s to connect, 6 s of silence.
constexpr const char* kShortTimeout = "TimeoutFTP=6\n";

// A partner server for the PVO feed.
std::string PvoIni(const std::string& server, const std::string& user, const std::string& folder)
{
    return std::string("[Options]\n"
                       "URLImages=http://photos.example.invalid/marnoth\n"
                       "Debug=0\n") +
           kShortTimeout +
           "[Marnoth]\n"
           "ServeurFTP=${UNUSED_FTP}\n"
           "[PVO]\n"
           "ServeurFTP=" + server + "\n"
           "User=" + user + "\n"
           "PassWord=" + FtpServer::Password + "\n"
           "PathFTP=" + folder + "\n";
}

std::string PvoClosingLine(const std::string& status)
{
    return kStamp + status + "Fichier VO actualis\xE9 sur site FTP : Tarvelo.zip - 0 VO\r\n";
}

enum class Server { Fixture, Silent, Nowhere };

struct PartnerServerFault {
    const char* title;
    Server server;
    FtpServer::Fault fault;
    std::string user;
    std::string folder;
    const char* status;
};

TEST(FaultMatrix, APartnerServerThatFailsGivesItsStatusAndTheRunEndsAsUsual)
{
    const std::string writer = FtpServer::WriterUser;
    const PartnerServerFault cases[] = {
        {"connection refused", Server::Nowhere, FtpServer::Fault::None, writer, "pvo",
         kConnectionFailed},
        {"server that never answers", Server::Silent, FtpServer::Fault::None, writer, "pvo",
         kConnectionFailed},
        {"login refused", Server::Fixture, FtpServer::Fault::None, "intruder", "pvo",
         kConnectionFailed},
        {"missing remote folder", Server::Fixture, FtpServer::Fault::None, writer, "absent",
         kConnectionFailed},
        {"folder change never answered", Server::Fixture, FtpServer::Fault::MuteFolderChanges,
         writer, "pvo", kConnectionFailed},
        {"upload refused to a read-only account", Server::Fixture, FtpServer::Fault::None,
         FtpServer::ReaderUser, "pvo", kTransferFailed},
        {"connection closed during the upload", Server::Fixture,
         FtpServer::Fault::DropFirstUpload, writer, "pvo", kTransferFailed},
    };
    for (const PartnerServerFault& c : cases) {
        SCOPED_TRACE(c.title);
        Installation installation;
        installation.CopyDocument(kGolden / "pvo" / "empty" / "ExpDatasPVO.xml", "ExpDatasPVO.xml");
        const std::filesystem::path home = installation.Root() / "ftp";
        std::filesystem::create_directories(home / "pvo");
        std::unique_ptr<FtpServer> fixture;
        SilentServer silent;
        std::string host = FtpServer::UnusedHost();
        if (c.server == Server::Fixture) {
            fixture = std::make_unique<FtpServer>(home, c.fault);
            host = fixture->Host();
        }
        if (c.server == Server::Silent) host = silent.Host();
        installation.WriteIni(PvoIni(host, c.user, c.folder));

        const InstallationRun run = installation.Run("pvo");

        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        EXPECT_EQ(run.Journal, PvoClosingLine(c.status));
        EXPECT_THAT(run.Memo, Not(HasSubstr("Transfert FTP OK")));
        EXPECT_TRUE(ReadFileTree(home).empty());
    }
}

// LArgus sends one file per client through one kept connection: a connection lost under the
// first file fails that file, the next ones connect anew and arrive, and the closing line tells
// of the failure, not of the last success.
TEST(FaultMatrix, AConnectionLostUnderOneOfSeveralFilesFailsThatFileOnly)
{
    Installation installation;
    const std::filesystem::path golden = kGolden / "largus" / "vehicles";
    installation.CopyDocument(golden / "ExpDatasLArgus.xml", "ExpDatasLArgus.xml");
    const std::filesystem::path home = installation.Root() / "ftp";
    std::filesystem::create_directories(home / "largus");
    FtpServer server(home, FtpServer::Fault::DropFirstUpload);
    installation.WriteIni(std::string("[Options]\n"
                                      "URLImages=http://photos.sorbane.invalid/marnoth\n") +
                          kShortTimeout +
                          "[Marnoth]\n"
                          "ServeurFTP=${UNUSED_FTP}\n"
                          "[LARGUS]\n"
                          "ServeurFTP=" + server.Host() + "\n"
                          "User=${FTP_USER}\n"
                          "PassWord=${FTP_PASSWORD}\n"
                          "PathFTP=largus\n");

    const InstallationRun run = installation.Run("largus");

    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Journal, std::string(kStamp) + "Fichier VO actualis\xE9 sur site FTP - 6 VO - " +
                               kTransferFailed + "\r\n");
    FileTree expected;
    for (const auto& [name, bytes] : ReadFileTree(golden / "expected")) {
        expected["largus/" + name] = bytes;
    }
    expected.erase("largus/.csv");  // the file whose connection was lost
    EXPECT_EQ(ReadFileTree(home), expected);
    EXPECT_EQ(server.Commands("USER").size(), 2u);
}

// Photo operations swallow their failures: a hung photo server costs each photo its time-out,
// and the feed is still delivered.
TEST(FaultMatrix, AHungPhotoServerLeavesThePhotosAndTheFeedIsDelivered)
{
    Installation installation;
    installation.AddDocument(
        "ExpDatasParuVendu.xml",
        "<?xml version=\"1.0\"?>\n<document><DataVOS><DataVO><idVO>7</idVO><idNVO>1</idNVO>"
        "<RefSite>AB</RefSite><RefExpo>AB</RefExpo><TypeVO>1</TypeVO></DataVO></DataVOS>"
        "<LiensImagesS><LiensImages><idVO>7</idVO><NomImage>100/01/x</NomImage></LiensImages>"
        "</LiensImagesS></document>");
    installation.AddFile("c/projects/krenna/images/100/01/x.jpg", "jpeg bytes");
    std::filesystem::create_directories(installation.Ftp().Home() / "paruvendu");
    SilentServer photoServer;
    installation.WriteIni(std::string("[Options]\n"
                                      "URLImages=http://photos.example.invalid/marnoth\n"
                                      "Debug=0\n") +
                          kShortTimeout +
                          "[Marnoth]\n"
                          "ServeurFTP=" + photoServer.Host() + "\n"
                          "[PARUVENDU]\n"
                          "ServeurFTP=${FTP}\n"
                          "User=${FTP_USER}\n"
                          "PassWord=${FTP_PASSWORD}\n"
                          "PathFTP=paruvendu\n"
                          "TestFTPMarnoth=1\n");

    const InstallationRun run = installation.Run("paruvendu");

    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string feedPath =
        installation.Windir().string() + "\\TEMP\\Quorrin\\SorbaneDatasVO-20261208.xml";
    EXPECT_THAT(run.Memo, HasSubstr(std::string("-> ") + kStamp + "Update 1 : x.jpg\n"));
    const std::string stamp = kStamp;
    EXPECT_EQ(run.Journal, stamp + "Nb Photos Mises \xE0 jour : 1 photos --- \r\n" + stamp +
                               "D\xE9" "but Transfert :  - 1 VO - 1 photos\r\n" + stamp +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "PARUVENDU - " + feedPath + "\r\n");
    EXPECT_EQ(run.Received.count("paruvendu/SorbaneDatasVO-20261208.xml"), 1u);
}

// A feed that cannot be written whole ends the run before anything is packed or sent.
TEST(FaultMatrix, AFullDiskWhenTheFeedIsWrittenEndsTheRunBeforeAnythingIsSent)
{
    if (!Installation::CanFillUp()) GTEST_SKIP() << "no user and mount namespaces for a full disk";
    Installation installation;
    installation.CopyDocument(kGolden / "pvo" / "vehicles" / "ExpDatasPVO.xml", "ExpDatasPVO.xml");
    const std::filesystem::path home = installation.Root() / "ftp";
    std::filesystem::create_directories(home / "pvo");
    FtpServer server(home);
    installation.WriteIni(PvoIni(server.Host(), FtpServer::WriterUser, "pvo"));
    // The PVO feed is written to the TEMP folder.
    const std::filesystem::path feedFolder = installation.Root() / "feeds";
    std::filesystem::create_directories(feedFolder);
    installation.SetEnvironment("TEMP", feedFolder.string());
    installation.FillUp(feedFolder);

    const InstallationRun run = installation.Run("pvo");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("Cannot create file "));
    EXPECT_THAT(run.Errors, HasSubstr("No space left on device"));
    EXPECT_THAT(run.Journal, Not(HasSubstr("Transfert")));
    EXPECT_FALSE(std::filesystem::exists(installation.Windir() / "TEMP" / "Quorrin" / "Tarvelo.zip"));
    EXPECT_TRUE(server.Commands().empty());
    EXPECT_TRUE(ReadFileTree(home).empty());
}

}  // namespace
}  // namespace quorrin::test
