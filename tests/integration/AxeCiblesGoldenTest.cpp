// The AxeCibles export run by the real program against a local FTP server; the archive it
// delivers is opened with unzip and its feed compared byte for byte with the feeds under
// golden/axecibles, written by hand from the partner's column layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "QuotedFeedRun.h"
#include "support/Installation.h"
#include "support/TempDir.h"

namespace quorrin::test {

namespace {

using namespace quotedfeed;

// Wednesday 11 March 2026, in week 10 of weeks that begin on Sunday: references carry "10D".
constexpr const char* Clock = "2026-03-11 09:00:00";
constexpr const char* Stamp = "11/03/2026 09:00:00 - ";

// Photos of every site are stamped for AxeCibles once the overlay images are installed.
constexpr const char* Ini = R"([Options]
URLImages=http://photos.invalid/marnoth
FiligraneListExport=;axecibles;
SiteListExport=;all;
Debug=0
[Marnoth]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=marnoth
[AXECIBLES]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=axecibles
)";

class AxeCiblesGolden : public ::testing::Test {
protected:
    AxeCiblesGolden()
    {
        installation.SetClock(Clock);
        std::filesystem::create_directories(installation.Ftp().Home() / "axecibles");
        std::filesystem::create_directories(installation.Ftp().Home() / "marnoth");
        installation.WriteIni(Ini);
    }

    void Install(const std::string& caseName)
    {
        installation.CopyDocument(Golden / "axecibles" / caseName / "ExpDatasAxeCibles.xml",
                                  "ExpDatasAxeCibles.xml");
    }

    std::string GoldenFeed(const std::string& caseName) const
    {
        return TempDir::Read(Golden / "axecibles" / caseName / "AxeCibles.csv");
    }

    // The journal lines spell the working folder "\Temp\Quorrin", as this feed names it.
    std::string ArchivePath() const
    {
        return installation.Windir().string() + "\\Temp\\Quorrin\\AxeCibles.zip";
    }

    Installation installation;
};

}  // namespace

TEST_F(AxeCiblesGolden, AnEmptyDocumentIsStillZippedAndSentWithFourZeroCounts)
{
    Install("empty");

    const InstallationRun run = installation.Run("axecibles");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Received.count("axecibles/AxeCibles.zip"), 1u);
    EXPECT_EQ(Unzip(run.Received.at("axecibles/AxeCibles.zip")),
              (FileTree{{"AxeCibles.csv", GoldenFeed("empty")}}));
    EXPECT_EQ(GoldenFeed("empty"), "\r\n");
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "AxeCibles.zip - 0 VO - 0 Remis\xE9s - 0 Affaires - "
                               "0 R\xE9serv\xE9s - 0 Vendus\r\n");
}

TEST_F(AxeCiblesGolden, VehiclesGiveTheHandCheckedFeedAndTheSaleSummary)
{
    Install("vehicles");

    const InstallationRun run = installation.Run("axecibles");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Received.count("axecibles/AxeCibles.zip"), 1u);
    const FileTree archive = Unzip(run.Received.at("axecibles/AxeCibles.zip"));
    ASSERT_EQ(archive.size(), 1u);
    ASSERT_EQ(archive.count("AxeCibles.csv"), 1u);
    ExpectSameFeed(archive.at("AxeCibles.csv"), GoldenFeed("vehicles"));
    EXPECT_EQ(TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" /
                            "AxeCibles-202603110900.csv"),
              GoldenFeed("vehicles"));

    const std::string archivePath = ArchivePath();
    const std::vector<std::string> report = {
        "-> ",
        std::string("-> ") + Stamp + "Zip File : " + archivePath,
        "Fichier " + archivePath + " créé",
        std::string("-> ") + Stamp + "Début Transfert : " + archivePath,
        "-> ",
        std::string("-> ") + Stamp +
            "Transfert FTP OK : Fichier VO actualisé sur site FTP : AxeCibles.zip - 6 VO - "
            "3 Remisés - 1 Affaires - 1 Réservés - 1 Vendus",
    };
    EXPECT_EQ(ReportLines(run.Memo), report);
    // Without overlay images beside the program nothing is stamped or sent to the photo server.
    EXPECT_TRUE(std::filesystem::is_empty(installation.Ftp().Home() / "marnoth"));
}

// With the overlay images beside the program, the first photo of each vehicle with a banner is
// stamped, sent to the photo server under its stamped name and named so in the feed.
TEST_F(AxeCiblesGolden, FirstPhotosWithABannerAreStampedUploadedAndNamed)
{
    Install("vehicles");
    const std::filesystem::path sample = std::filesystem::path(QUORRIN_SOURCE_DIR) / "sample";
    for (const char* overlay :
         {"tz.png", "remise.png", "vendu.png", "vendu-a.png", "reserve.png", "reserve-a.png"})
        installation.AddFile(std::string("app/") + overlay, TempDir::Read(sample / overlay));
    const std::string photo = TempDir::Read(Golden / "axecibles" / "vehicles" / "images" / "photo.jpg");
    for (const char* name : {"301/01/308-a.jpg", "302/01/polo-a.jpg", "304/01/c3-a.jpg",
                             "305/01/sandero-a.jpg", "306/01/duster-a.jpg"})
        installation.AddFile(std::string("c/projects/krenna/images/") + name, photo);

    const InstallationRun run = installation.Run("axecibles");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    // Logo and price tag; sold; a discount of 15 and one of 10 %. The vehicle whose discount is
    // 50 % has no banner, and the reserved one without photo has nothing to stamp.
    const std::vector<std::pair<std::string, std::string>> stamped = {
        {"301/01/308-a.jpg", "301/01/308-TZT.jpg"},
        {"302/01/polo-a.jpg", "302/01/polo-V.jpg"},
        {"304/01/c3-a.jpg", "304/01/c3-T.jpg"},
        {"305/01/sandero-a.jpg", "305/01/sandero-T.jpg"},
    };
    std::string expected = GoldenFeed("vehicles");
    for (const auto& [photoName, stampedName] : stamped) {
        const std::string address = "\"http://photos.invalid/marnoth/" + photoName + "\"";
        expected.replace(expected.find(address), address.size(),
                         "\"http://photos.invalid/marnoth/" + stampedName + "\"");
    }
    ExpectSameFeed(Unzip(run.Received.at("axecibles/AxeCibles.zip")).at("AxeCibles.csv"), expected);
    for (const auto& [photoName, stampedName] : stamped) {
        EXPECT_EQ(run.Received.count("marnoth/" + stampedName), 1u) << stampedName;
        EXPECT_NE(run.Received.at("marnoth/" + stampedName), photo) << stampedName;
    }
    EXPECT_EQ(run.Received.size(), stamped.size() + 1);
}

TEST_F(AxeCiblesGolden, AMissingDocumentEndsTheRunBeforeAnythingIsWritten)
{
    const InstallationRun run = installation.Run("axecibles");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("ExpDatasAxeCibles.xml] does not exists"), std::string::npos)
        << run.Errors;
    EXPECT_TRUE(run.Received.empty());
    EXPECT_FALSE(
        std::filesystem::exists(installation.Windir() / "TEMP" / "Quorrin" / "AxeCibles.csv"));
}

}  // namespace quorrin::test
