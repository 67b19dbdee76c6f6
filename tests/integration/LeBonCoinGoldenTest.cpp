// The LeBonCoin export run by the real program against a local FTP server, which serves as
// the photo server and as every gateway client's server. Each client archive is opened with
// unzip and its feed compared byte for byte with the feeds under golden/, written from the
// gateway's rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/Installation.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "support/TextLines.h"
#include "support/Unzip.h"

namespace quorrin::test {

namespace {

const std::filesystem::path Golden =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden" / "leboncoin";

// Thursday 12 February 2026, in week 06.
constexpr const char* Clock = "2026-02-12 10:00:00";
constexpr const char* Stamp = "12/02/2026 10:00:00 - ";

constexpr const char* Ini = R"([Options]
URLImages=http://photos.sorbane.invalid/marnoth
[Marnoth]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=marnoth
[LEBONCOIN]
TestFTPMarnoth=0
[LEBONCOIN-C1]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=gateway-vo
InfoVille=Lille
[LEBONCOIN-A&B]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=gateway-vd
InfoVille=Lille
FileResult=vd/lille:feed.xml
[SITAUTOPRO-C1]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=gateway-vo
InfoVille=Lille
)";

class LeBonCoinGolden : public ::testing::Test {
protected:
    LeBonCoinGolden()
    {
        installation.SetClock(Clock);
        installation.WriteIni(Ini);
        for (const char* folder : {"marnoth", "gateway-vo", "gateway-vd"})
            std::filesystem::create_directories(installation.Ftp().Home() / folder);
        installation.CopyDocument(Golden / "vehicles" / "ExpDatasLeBonCoin.xml",
                                  "ExpDatasLeBonCoin.xml");
        for (const char* photo : {"501/01/golf-a", "501/01/golf-b", "501/01/golf-c",
                                  "503/01/p308-a", "503/01/p308-b", "504/01/megane-a"}) {
            for (const std::string suffix : {".jpg", "m.jpg"})
                installation.AddFile("c/projects/krenna/images/" + std::string(photo) + suffix,
                                     "photo");
        }
    }

    std::filesystem::path WorkingFolder() const { return installation.Windir() / "TEMP" / "Quorrin"; }

    Installation installation;
};

}  // namespace

TEST_F(LeBonCoinGolden, EachClientKeyGetsItsFeedOnceWithItsCitiesVehiclesAndCounts)
{
    const InstallationRun run = installation.Run("leboncoin");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string voFeed = TempDir::Read(Golden / "vehicles" / "C1.xml");
    const std::string vdFeed = TempDir::Read(Golden / "vehicles" / "vd_lille_feed.xml");
    EXPECT_EQ(Unzip(run.Received.at("gateway-vo/C1.zip")), (FileTree{{"C1.xml", voFeed}}));
    EXPECT_EQ(Unzip(run.Received.at("gateway-vd/A&B.zip")),
              (FileTree{{"vd_lille_feed.xml", vdFeed}}));
    // Nothing else was delivered: the second record of C1 has an already handled key, and the
    // Paris client has no vehicle.
    EXPECT_EQ(run.Received.size(), 2u);
    EXPECT_EQ(TempDir::Read(WorkingFolder() / "LEBONCOIN-LILLE-VO-20260212.xml"), voFeed);
    EXPECT_EQ(TempDir::Read(WorkingFolder() / "LEBONCOIN-LILLE-VD-20260212.xml"), vdFeed);
    EXPECT_EQ(TempDir::Read(WorkingFolder() / "LEBONCOIN-20260212.xml"),
              TempDir::Read(Golden / "vehicles" / "LEBONCOIN-20260212.xml"));

    EXPECT_EQ(run.Journal,
              std::string(Stamp) +
                  "LILLE-VO : 2 VO - 1 exclu - Transfert FTP OK : C1.xml, "
                  "LILLE-VD : 2 VD - 2 remis\xE9s - Transfert FTP OK : vd_lille_feed.xml, "
                  "Fichiers VO actualis\xE9s sur site FTP au total : 4 VO transmis, 1 exclu, "
                  "2 remis\xE9s\r\n");
    const std::vector<std::string> memo = Lines(run.Memo);
    for (const std::string& line :
         {"-> " + std::string(Stamp) + "param serveur pour :LEBONCOIN - C1",
          "-> " + std::string(Stamp) + "param serveur pour :LEBONCOIN - A&B",
          "Fichier " + installation.Windir().string() + "\\TEMP\\Quorrin\\A&B.zip cr\xC3\xA9\xC3\xA9"})
        EXPECT_NE(std::find(memo.begin(), memo.end(), line), memo.end()) << line << "\n" << run.Memo;
}

TEST_F(LeBonCoinGolden, SitAutoProReferencesCarryNoWeek)
{
    installation.CopyDocument(Golden / "vehicles" / "ExpDatasLeBonCoin.xml",
                              "ExpDatasSitAutoPro.xml");

    const InstallationRun run = installation.Run("SitAutoPro");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const FileTree feed = Unzip(run.Received.at("gateway-vo/C1.zip"));
    const std::string& text = feed.at("C1.xml");
    for (const char* reference : {"<REFERENCE>ZvZr-5001</REFERENCE>", "<REFERENCE>Zv-5005</REFERENCE>"})
        EXPECT_NE(text.find(reference), std::string::npos) << reference << "\n" << text;
    EXPECT_TRUE(std::filesystem::exists(WorkingFolder() / "SITAUTOPRO-LILLE-VO-20260212.xml"));
}

TEST_F(LeBonCoinGolden, AMissingDocumentEndsTheRunBeforeAnythingIsDelivered)
{
    std::filesystem::remove(installation.DataFolder() / "ExpDatasLeBonCoin.xml");

    const InstallationRun run = installation.Run("leboncoin");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("TXMLCursor.Load FileName[c:\\projects\\krenna\\data\\Quorrin\\"
                              "ExpDatasLEBONCOIN.xml] does not exists"),
              std::string::npos)
        << run.Errors;
    EXPECT_TRUE(run.Received.empty());
}

}  // namespace quorrin::test
