#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "app/RunLock.h"
#include "delivery/DeliverByFtp.h"
#include "support/Installation.h"

namespace quorrin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::filesystem::path kLArgus =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests/integration/golden/largus";
constexpr const char* kDocument = "ExpDatasLArgus.xml";

std::string IniFor(const std::string& pathTemp = "\\Temp\\Argus", const std::string& options = "")
{
    return "[Options]\n"
           "URLImages=http://photos.sorbane.invalid/marnoth\n" + options +
           "[Marnoth]\n"
           "ServeurFTP=${UNUSED_FTP}\n"
           "[LARGUS]\n"
           "ServeurFTP=${FTP}\n"
           "User=${FTP_USER}\n"
           "PassWord=${FTP_PASSWORD}\n"
           "PathFTP=largus\n"
           "PathTemp=" + pathTemp + "\n";
}

// Runs of the program as a scheduler drives them: options, trial runs, reports, guards.
class OperationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installation_.CopyDocument(kLArgus / "vehicles" / kDocument, kDocument);
        std::filesystem::create_directories(installation_.Ftp().Home() / "largus");
    }

    std::string ReportPath() const { return (installation_.Root() / "report.json").string(); }
    nlohmann::json Report() const { return nlohmann::json::parse(TempDir::Read(ReportPath())); }

    Installation installation_;
};

TEST_F(OperationsTest, ATrialRunWritesEverythingLocallyAndSendsNothing)
{
    installation_.WriteIni(IniFor());

    const InstallationRun run =
        installation_.Run({"largus", "--dry-run", "--report=" + ReportPath()});

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(installation_.Ftp().Commands().empty());
    EXPECT_TRUE(run.Received.empty());
    for (const char* client : {"CLI001.csv", "CLI002.csv", "CLI003.csv"}) {
        EXPECT_EQ(TempDir::Read(installation_.Windir() / "TEMP" / "Argus" / client),
                  TempDir::Read(kLArgus / "vehicles" / "expected" / client));
    }
    EXPECT_THAT(run.Memo, HasSubstr("Essai : "));
    EXPECT_THAT(run.Journal, HasSubstr(std::string("6 VO - ") + FtpTransferTrial));
    EXPECT_THAT(run.Journal.substr(run.Journal.rfind(" - ", run.Journal.size() - 3)),
                HasSubstr("Essai termin"));

    const nlohmann::json report = Report();
    EXPECT_EQ(report["dryRun"], true);
    EXPECT_EQ(report["deliveries"].size(), 4u);
    for (const auto& delivery : report["deliveries"]) EXPECT_EQ(delivery["status"], FtpTransferTrial);
}

TEST_F(OperationsTest, TheReportOfARealRunHoldsTheFiguresOfTheJournal)
{
    installation_.WriteIni(IniFor());

    const InstallationRun run = installation_.Run({"--report=" + ReportPath(), "largus"});

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const nlohmann::json report = Report();
    EXPECT_EQ(report["partner"], "LARGUS");
    EXPECT_EQ(report["exitCode"], 0);
    EXPECT_EQ(report["exportDone"], true);
    EXPECT_EQ(report["dryRun"], false);
    EXPECT_EQ(report["vehicles"], 6);
    EXPECT_EQ(report["start"], "2026-12-08T20:33:12");
    EXPECT_TRUE(report["error"].is_null());
    ASSERT_EQ(report["deliveries"].size(), 4u);
    const auto& first = report["deliveries"][0];
    EXPECT_THAT(first["file"].get<std::string>(), HasSubstr(".csv"));
    EXPECT_EQ(first["server"], installation_.Ftp().Host() + "/largus");
    EXPECT_EQ(first["user"], FtpServer::WriterUser);
    EXPECT_EQ(first["status"], FtpTransferDone);
    EXPECT_THAT(report.dump(), Not(HasSubstr(FtpServer::Password)));
    EXPECT_THAT(run.Journal, HasSubstr("6 VO - Transfert FTP OK"));
}

TEST_F(OperationsTest, TheReportOfAFailedRunNamesTheError)
{
    installation_.WriteIni(IniFor());
    std::filesystem::remove(installation_.DataFolder() / kDocument);

    const InstallationRun run = installation_.Run({"largus", "--report=" + ReportPath()});

    ASSERT_EQ(run.ExitCode, 1);
    const nlohmann::json report = Report();
    EXPECT_EQ(report["exitCode"], 1);
    EXPECT_EQ(report["exportDone"], false);
    EXPECT_THAT(report["error"].get<std::string>(), HasSubstr("does not exists"));
    EXPECT_TRUE(report["deliveries"].empty());
}

TEST_F(OperationsTest, AnEmptyPartnerFolderSettingDeletesNothing)
{
    installation_.WriteIni(IniFor(""));
    installation_.AddFile("win/keep.txt", "the Windows folder's own file");
    installation_.AddFile("win/TEMP/TessilonPVO.log", "another partner's journal");

    const InstallationRun run = installation_.Run("largus");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("[LARGUS] PathTemp"));
    EXPECT_THAT(run.Errors, HasSubstr(installation_.Windir().string()));
    EXPECT_EQ(TempDir::Read(installation_.Windir() / "keep.txt"), "the Windows folder's own file");
    EXPECT_EQ(installation_.Journal("PVO"), "another partner's journal");
    EXPECT_TRUE(installation_.Ftp().Commands().empty());
}

TEST_F(OperationsTest, ASecondRunWaitsForTheFirstThenGivesUpWithoutTouchingIt)
{
    installation_.WriteIni(IniFor("\\Temp\\Argus", "LockWait=1\n"));
    installation_.AddFile("win/TEMP/TessilonLARGUS.log", "the first run's journal\r\n");
    installation_.AddFile("win/TEMP/Argus/CLI001.csv", "the first run's feed");
    std::filesystem::create_directories(installation_.Windir() / "TEMP" / "Quorrin");
    const RunLock firstRun((installation_.Windir() / "TEMP" / "Quorrin").string(), 0, [] {},
                           [] {});

    const InstallationRun run = installation_.Run("largus");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Memo, HasSubstr("Une autre exportation est en cours"));
    EXPECT_THAT(run.Errors, HasSubstr("Une autre exportation est toujours en cours"));
    EXPECT_EQ(run.Journal, "the first run's journal\r\n");
    EXPECT_EQ(TempDir::Read(installation_.Windir() / "TEMP" / "Argus" / "CLI001.csv"),
              "the first run's feed");
    EXPECT_TRUE(installation_.Ftp().Commands().empty());
}

TEST_F(OperationsTest, OptionsAreTakenOutBeforeTheParametersAreCounted)
{
    installation_.WriteIni(IniFor());
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--help"}, 0, "--dry-run", ""},
        {{"--version"}, 0, "Quorrin 1.15.7.30\n", ""},
        {{"--bogus", "largus"}, 2, "", "Syntax : Quorrin \"option\""},
        {{"--report"}, 2, "", "Option inconnue : --report"},
        {{"--dry-run"}, 2, "Syntax : Quorrin \"option\"", ""},
        {{"--dry-run", "largus", "pvo"}, 2, "Syntax : Quorrin \"option\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const InstallationRun run = installation_.Run(c.arguments);
        EXPECT_EQ(run.ExitCode, c.exitCode);
        EXPECT_THAT(run.Memo, HasSubstr(c.out));
        EXPECT_THAT(run.Errors, HasSubstr(c.err));
    }
    EXPECT_TRUE(installation_.Ftp().Commands().empty());
}

}  // namespace
}  // namespace quorrin::test
