// The PVO export run by the real program against a local FTP server; the archive it delivers is
// opened with unzip and its feed compared byte for byte with the feeds under golden/pvo, whose
// cells were worked out by hand from the partner's column list.

#include <gtest/gtest.h>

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
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden" / "pvo";

constexpr const char* Clock = "2026-03-10 09:00:00";
constexpr const char* Stamp = "10/03/2026 09:00:00 - ";

// No idClient: the feed and the archive carry the built-in client identifier.
constexpr const char* Ini = R"([Options]
URLImages=http://photos.example.invalid/marnoth
Debug=0
[Marnoth]
ServeurFTP=${UNUSED_FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=marnoth
[PVO]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=pvo
)";

// The journal lines of the memo and the memo-only "Fichier ... créé" line, in order.
std::vector<std::string> ReportLines(const std::string& memo)
{
    std::vector<std::string> report;
    for (const std::string& line : LinesWithoutCr(memo))
        if (line.rfind("-> ", 0) == 0 || line.rfind("Fichier ", 0) == 0) report.push_back(line);
    return report;
}

// One cell of a feed line (numbered from 1), for the lines of the golden document.
std::string Cell(const std::string& feed, size_t lineIndex, int column)
{
    std::string line = LinesWithoutCr(feed).at(lineIndex);
    size_t start = 0;
    for (int skipped = 1; skipped < column; ++skipped) start = line.find('\t', start) + 1;
    return line.substr(start, line.find('\t', start) - start);
}

class PvoGolden : public ::testing::Test {
protected:
    PvoGolden()
    {
        installation.SetClock(Clock);
        std::filesystem::create_directories(installation.Ftp().Home() / "pvo");
        installation.WriteIni(Ini);
    }

    void Install(const std::string& caseName)
    {
        installation.CopyDocument(Golden / caseName / "ExpDatasPVO.xml", "ExpDatasPVO.xml");
    }

    std::string ArchivePath() const
    {
        return installation.Windir().string() + "\\TEMP\\Quorrin\\Tarvelo.zip";
    }

    std::string FeedInTemp() const
    {
        return TempDir::Read(installation.Windir() / "TEMP" / "Tarvelo.txt");
    }

    Installation installation;
};

}  // namespace

TEST_F(PvoGolden, AnEmptyDocumentDeliversTheVersionLineAlone)
{
    Install("empty");

    const InstallationRun run = installation.Run("pvo");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string feed = TempDir::Read(Golden / "empty" / "Tarvelo.txt");
    EXPECT_EQ(FeedInTemp(), feed);
    ASSERT_EQ(run.Received.count("pvo/Tarvelo.zip"), 1u);
    EXPECT_EQ(Unzip(run.Received.at("pvo/Tarvelo.zip")), (FileTree{{"Tarvelo.txt", feed}}));
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "Tarvelo.zip - 0 VO\r\n");
}

TEST_F(PvoGolden, VehiclesGiveTheHandCheckedFeedAndUnreadableAmountsAreJournalled)
{
    Install("vehicles");
    // An earlier archive is replaced, not added to.
    installation.AddFile("win/TEMP/Quorrin/Tarvelo.zip", "not an archive");

    const InstallationRun run = installation.Run("pvo");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string feed = TempDir::Read(Golden / "vehicles" / "Tarvelo.txt");
    EXPECT_EQ(FeedInTemp(), feed);
    ASSERT_EQ(run.Received.count("pvo/Tarvelo.zip"), 1u);
    EXPECT_EQ(Unzip(run.Received.at("pvo/Tarvelo.zip")), (FileTree{{"Tarvelo.txt", feed}}));

    const std::string archive = ArchivePath();
    const std::string tpvo = "Montant illisible compté 0 : VO 503 - TPVO = \"2,5\"";
    const std::string prixVente = "Montant illisible compté 0 : VO 504 - PrixVente = \"NC\"";
    const std::vector<std::string> report = {
        "-> ",
        std::string("-> ") + Stamp + "Zip File : " + archive,
        "Fichier " + archive + " créé",
        std::string("-> ") + Stamp + "Début Transfert : " + archive,
        "-> ",
        std::string("-> ") + Stamp + tpvo,
        std::string("-> ") + Stamp + prixVente,
        std::string("-> ") + Stamp +
            "Transfert FTP OK : Fichier VO actualisé sur site FTP : Tarvelo.zip - 4 VO",
    };
    EXPECT_EQ(ReportLines(run.Memo), report);
    // The warnings outlive the journal's restart: the journal file is where they are looked for.
    EXPECT_EQ(run.Journal,
              std::string(Stamp) + "Montant illisible compt\xE9 0 : VO 503 - TPVO = \"2,5\"\r\n" +
                  Stamp + "Montant illisible compt\xE9 0 : VO 504 - PrixVente = \"NC\"\r\n" +
                  Stamp +
                  "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : Tarvelo.zip - 4 VO\r\n");
    // The PVO folder is made to exist and nothing is put into it.
    EXPECT_TRUE(std::filesystem::is_directory(installation.Windir() / "TEMP" / "PVO"));
    EXPECT_TRUE(ReadFileTree(installation.Windir() / "TEMP" / "PVO").empty());
}

TEST_F(PvoGolden, WithoutAReadableDateTheYearOfTheRunChoosesTheVatRate)
{
    Install("vehicles");
    installation.SetClock("2013-06-01 12:00:00");

    const InstallationRun run = installation.Run("pvo");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string feed = FeedInTemp();
    EXPECT_EQ(LinesWithoutCr(feed).at(0), "??\t1.0\t20130601120000");
    EXPECT_EQ(Cell(feed, 2, 34), "49164");  // 3000 entered on an unreadable date: 19.6 %
    EXPECT_EQ(Cell(feed, 4, 34), "98");     // 6 entered on no date: 19.6 %
    EXPECT_EQ(Cell(feed, 1, 41), "100");    // a dated sale keeps its own year
}

TEST_F(PvoGolden, TheClientIdentifierNamesTheFilesWithoutLeavingTheirFolders)
{
    Install("empty");
    installation.WriteIni(std::string(Ini) + "idClient=..\\Dealer:7\n");

    const InstallationRun run = installation.Run("pvo");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(std::filesystem::exists(installation.Windir() / "TEMP" / ".._Dealer_7.txt"));
    EXPECT_EQ(run.Received.count("pvo/.._Dealer_7.zip"), 1u);
}

TEST_F(PvoGolden, AMissingDocumentEndsTheRunBeforeAnyFeedIsWritten)
{
    const InstallationRun run = installation.Run("pvo");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("ExpDatasPVO.xml] does not exists"), std::string::npos) << run.Errors;
    EXPECT_FALSE(std::filesystem::exists(installation.Windir() / "TEMP" / "Tarvelo.txt"));
    EXPECT_TRUE(run.Received.empty());
}

}  // namespace quorrin::test
