// Trial runs (--dry-run) of a photo partner and of a mail partner: every file of a real run is
// written locally, yet neither the FTP server nor the SMTP server hears a single command.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "delivery/DeliverByFtp.h"
#include "support/Installation.h"
#include "support/TempDir.h"

namespace quorrin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const std::filesystem::path Golden =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden";

TEST(TrialRun, APhotoPartnerWritesItsFeedAndSendsNoPhoto)
{
    Installation installation;
    installation.SetClock("2026-02-12 10:00:00");
    installation.WriteIni("[Options]\nURLImages=http://www.photos.example/marnoth\nDebug=0\n"
                          "[Marnoth]\nServeurFTP=${FTP}\nUser=${FTP_USER}\n"
                          "PassWord=${FTP_PASSWORD}\nPathFTP=marnoth\n"
                          "[PARUVENDU]\nServeurFTP=${FTP}\nUser=${FTP_USER}\n"
                          "PassWord=${FTP_PASSWORD}\nPathFTP=paruvendu\nTestFTPMarnoth=1\n"
                          "FlgInfoEquip=1\n");
    installation.CopyDocument(Golden / "paruvendu" / "vehicles" / "ExpDatasParuVendu.xml",
                              "ExpDatasParuVendu.xml");
    // Photos only on the photo server (a restore) and only in the local store (no upload).
    installation.AddFile("ftp/marnoth/299/09/vendu.jpg", "photo");
    installation.AddFile("c/projects/krenna/images/202/03/megane-a.jpg", "photo");

    const InstallationRun run = installation.Run(std::vector<std::string>{"paruvendu", "--dry-run"});

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_THAT(installation.Ftp().Commands(), IsEmpty());
    EXPECT_EQ(TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" /
                            "SorbaneDatasVO-20260212.xml"),
              TempDir::Read(Golden / "paruvendu" / "vehicles" / "SorbaneDatasVO-20260212.xml"));
    EXPECT_THAT(run.Memo, HasSubstr("Essai : 299/09/vendu.jpg"));
    EXPECT_FALSE(std::filesystem::exists(installation.DriveC() / "projects" / "krenna" /
                                         "images" / "299" / "09" / "vendu.jpg"));
    EXPECT_THAT(run.Journal, HasSubstr(FtpTransferTrial));
    EXPECT_THAT(run.Journal, Not(HasSubstr("Transfert FTP OK")));
}

TEST(TrialRun, AMailPartnerKeepsTheMessageAndMailsNobody)
{
    Installation installation;
    installation.SetClock("2026-03-10 09:00:00");
    installation.WriteIni("[Options]\nURLImages=http://photos.sorbane.invalid/marnoth\nDebug=0\n"
                          "[NEOWEBCAR]\nServeurFTP=${FTP}\nUser=${FTP_USER}\n"
                          "PassWord=${FTP_PASSWORD}\nPathFTP=export\nTestSend=1\n"
                          "[StrInfoLog]\nHost=127.0.0.1\nPort=${SMTP_PORT}\n"
                          "SendTO=flux@neowebcar.invalid\nFrom=marketing@sorbane.invalid\n");
    installation.CopyDocument(Golden / "neowebcar" / "vehicles" / "ExpDatasNeoWebCar.xml",
                              "ExpDatasNeoWebCar.xml");
    const std::string report = (installation.Root() / "report.json").string();

    const InstallationRun run =
        installation.Run({"neowebcar", "--dry-run", "--report=" + report});

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_THAT(installation.Ftp().Commands(), IsEmpty());
    EXPECT_THAT(installation.Smtp().Commands(), IsEmpty());
    EXPECT_EQ(TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / "TestExportNWC.csv"),
              TempDir::Read(Golden / "neowebcar" / "vehicles" / "TestExportNWC.csv"));
    EXPECT_TRUE(std::filesystem::exists(installation.Windir() / "TEMP" / "VOMail" /
                                        "20260310090000.eml"));
    EXPECT_THAT(run.Journal, HasSubstr("Essai : mail non envoy\xE9 \xE0 flux@neowebcar.invalid"));
    EXPECT_THAT(TempDir::Read(report), HasSubstr("not sent (trial)"));
}

}  // namespace
}  // namespace quorrin::test
