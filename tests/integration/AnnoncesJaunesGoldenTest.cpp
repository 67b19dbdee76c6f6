// The AnnoncesJaunes export run by the real program against a local FTP server; the archive it
// delivers is opened with unzip and its feed compared byte for byte with the feeds under
// golden/annoncesjaunes, written by hand from the partner's column layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "QuotedFeedRun.h"
#include "support/Installation.h"
#include "support/TempDir.h"

namespace quorrin::test {

namespace {

using namespace quotedfeed;

// Tuesday 31 March 2026, in week 13 of weeks that begin on Sunday.
constexpr const char* Clock = "2026-03-31 09:00:00";
constexpr const char* Stamp = "31/03/2026 09:00:00 - ";

constexpr const char* Ini = R"([Options]
URLImages=http://photos.invalid/marnoth
Debug=0
[Marnoth]
ServeurFTP=${UNUSED_FTP}
[ANNONCESJAUNES]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=annoncesjaunes
idClient=123456
)";

class AnnoncesJaunesGolden : public ::testing::Test {
protected:
    AnnoncesJaunesGolden()
    {
        installation.SetClock(Clock);
        std::filesystem::create_directories(installation.Ftp().Home() / "annoncesjaunes");
        installation.WriteIni(Ini);
    }

    void Install(const std::string& caseName)
    {
        installation.CopyDocument(Golden / "annoncesjaunes" / caseName / "ExpDatasAnnoncesJaunes.xml",
                                  "ExpDatasAnnoncesJaunes.xml");
    }

    std::string GoldenFeed(const std::string& caseName) const
    {
        return TempDir::Read(Golden / "annoncesjaunes" / caseName / "123456.csv");
    }

    std::string WorkingFile(const std::string& name) const
    {
        return TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / name);
    }

    // The journal lines spell the working folder "\Temp\Quorrin", as this feed names it.
    std::string ArchivePath() const
    {
        return installation.Windir().string() + "\\Temp\\Quorrin\\123456.zip";
    }

    Installation installation;
};

}  // namespace

TEST_F(AnnoncesJaunesGolden, AnEmptyDocumentIsStillZippedAndSent)
{
    Install("empty");

    const InstallationRun run = installation.Run("annoncesjaunes");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Received.count("annoncesjaunes/123456.zip"), 1u);
    EXPECT_EQ(Unzip(run.Received.at("annoncesjaunes/123456.zip")),
              (FileTree{{"123456.csv", "\r\n"}}));
    EXPECT_EQ(GoldenFeed("empty"), "\r\n");
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "123456.zip - 0 VO\r\n");
}

TEST_F(AnnoncesJaunesGolden, VehiclesGiveTheHandCheckedFeed)
{
    Install("vehicles");

    const InstallationRun run = installation.Run("annoncesjaunes");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Received.count("annoncesjaunes/123456.zip"), 1u);
    const FileTree archive = Unzip(run.Received.at("annoncesjaunes/123456.zip"));
    ASSERT_EQ(archive.size(), 1u);
    ASSERT_EQ(archive.count("123456.csv"), 1u);
    ExpectSameFeed(archive.at("123456.csv"), GoldenFeed("vehicles"));
    // The same text is kept under the run's date and time, and as the file that was packed.
    EXPECT_EQ(WorkingFile("123456-202603310900.csv"), GoldenFeed("vehicles"));
    EXPECT_EQ(WorkingFile("123456.csv"), GoldenFeed("vehicles"));
}

// A warranty of 999999 months ends after the last date a calendar holds: the cell stays empty,
// the journal file says which vehicle, and the export goes on.
TEST_F(AnnoncesJaunesGolden, AWarrantyBeyondTheCalendarIsJournalledAndTheRunGoesOn)
{
    Install("vehicles");

    const InstallationRun run = installation.Run("annoncesjaunes");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string archive = ArchivePath();
    const std::string notice = std::string(Stamp) +
                               "Date limite garantie hors calendrier, laiss\xE9" "e vide : "
                               "ReLC13-5002 - Garantie 999999 mois";
    const std::vector<std::string> report = {
        "-> ",
        std::string("-> ") + Stamp + "Zip File : " + archive,
        "Fichier " + archive + " créé",
        std::string("-> ") + Stamp + "Début Transfert : " + archive,
        "-> ",
        "-> " + std::string(Stamp) + "Date limite garantie hors calendrier, laissée vide : "
                                     "ReLC13-5002 - Garantie 999999 mois",
        std::string("-> ") + Stamp +
            "Transfert FTP OK : Fichier VO actualisé sur site FTP : 123456.zip - 4 VO",
    };
    EXPECT_EQ(ReportLines(run.Memo), report);
    EXPECT_EQ(run.Journal, notice + "\r\n" + Stamp +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "123456.zip - 4 VO\r\n");
}

TEST_F(AnnoncesJaunesGolden, AFailedDeliveryOpensTheClosingLine)
{
    Install("empty");
    std::string unreachable = Ini;
    unreachable.replace(unreachable.find("ServeurFTP=${FTP}"), 17, "ServeurFTP=${UNUSED_FTP}");
    installation.WriteIni(unreachable);

    const InstallationRun run = installation.Run("annoncesjaunes");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(run.Received.empty());
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP : Erreur Connexion au serveur. Fichier VO "
                               "actualis\xE9 sur site FTP : 123456.zip - 0 VO\r\n");
}

TEST_F(AnnoncesJaunesGolden, AMissingDocumentEndsTheRunBeforeAnythingIsWritten)
{
    const InstallationRun run = installation.Run("annoncesjaunes");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("ExpDatasAnnoncesJaunes.xml] does not exists"), std::string::npos)
        << run.Errors;
    EXPECT_TRUE(run.Received.empty());
    EXPECT_FALSE(std::filesystem::exists(installation.Windir() / "TEMP" / "Quorrin" / "123456.csv"));
}

}  // namespace quorrin::test
