// The Rad1 and InfoPress exports run by the real program against a local FTP server. Both read
// the InfoPress document; the archive each delivers is opened with unzip and its feed compared
// byte for byte with the feeds under golden/infopress, written by hand from the partners' rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/Installation.h"
#include "support/Placeholders.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "support/TextLines.h"
#include "support/Unzip.h"

namespace quorrin::test {

namespace {

const std::filesystem::path Golden =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden" / "infopress";

// Thursday 12 February 2026, in week 06 of weeks that begin on Sunday: the week in the
// references.
constexpr const char* Clock = "2026-02-12 10:00:00";
constexpr const char* Stamp = "12/02/2026 10:00:00 - ";

// ${USER}: the partner account; without one nothing is sent.
constexpr const char* IniTemplate = R"([Options]
URLImages=http://www.photos.example/marnoth
Debug=0
[Marnoth]
ServeurFTP=${UNUSED_FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
[RAD1]
ServeurFTP=${FTP}
User=${USER}
PassWord=${FTP_PASSWORD}
PathFTP=rad1
[INFOPRESS]
ServeurFTP=${FTP}
User=${USER}
PassWord=${FTP_PASSWORD}
PathFTP=infopress
)";

// The journal lines of the memo (without "-> " and the stamp; the restart is "") and its
// memo-only archive line, in order, leaving out the long "Result : " line.
std::vector<std::string> Report(const std::string& memo)
{
    const std::string journalLine = std::string("-> ") + Stamp;
    std::vector<std::string> report;
    for (const std::string& line : Lines(memo)) {
        if (line == "-> ")
            report.push_back("");
        else if (line.starts_with(journalLine) && !line.starts_with(journalLine + "Result : "))
            report.push_back(line.substr(journalLine.size()));
        else if (line.starts_with("Fichier "))
            report.push_back(line);
    }
    return report;
}

// The report of every run up to its archive line.
std::vector<std::string> ReportUpTo(const std::string& archiveLine)
{
    return {"",
            "Apr\xC3\xA8s premier Select DataVO",
            "Apr\xC3\xA8s premier Select LiensImages",
            "Avant Suppression LiensImages",
            "Avant Suppression LiensEquipements",
            "Apr\xC3\xA8s Suppression LiensImages & LiensEquipements & Aliases",
            "Apr\xC3\xA8s Aliases",
            "Apr\xC3\xA8s Remplacements",
            "Avant Enregistrement",
            "",
            archiveLine,
            ""};
}

class InfoPressGolden : public ::testing::Test {
protected:
    InfoPressGolden()
    {
        installation.SetClock(Clock);
        WriteIni("${FTP_USER}");
        for (const char* folder : {"rad1", "infopress"})
            std::filesystem::create_directories(installation.Ftp().Home() / folder);
        installation.CopyDocument(Golden / "vehicles" / "ExpDatasInfoPress.xml",
                                  "ExpDatasInfoPress.xml");
    }

    void WriteIni(const std::string& user)
    {
        installation.WriteIni(Replace(IniTemplate, "${USER}", user));
    }

    std::string WorkingFile(const std::string& name) const
    {
        return installation.Windir().string() + "\\TEMP\\Quorrin\\" + name;
    }

    static std::string GoldenFeed(const std::string& name)
    {
        return TempDir::Read(Golden / "vehicles" / name);
    }

    Installation installation;
};

}  // namespace

TEST_F(InfoPressGolden, Rad1FeedCarriesTheAccountFieldsAndDeliversItsArchive)
{
    const InstallationRun run = installation.Run("Rad1");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string feed = GoldenFeed("Rad1_20260212.xml");
    EXPECT_EQ(Unzip(run.Received.at("rad1/Rad1_20260212.zip")), (FileTree{{"Rad1_20260212.xml", feed}}));
    EXPECT_EQ(TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / "Rad1_20260212.xml"), feed);

    std::vector<std::string> report =
        ReportUpTo("Fichier " + WorkingFile("Rad1_20260212.zip") + " cr\xC3\xA9\xC3\xA9");
    report.push_back("Transfert FTP OK : Fichier VO actualis\xC3\xA9 sur site FTP : Rad1_20260212.zip - 3 VO");
    EXPECT_EQ(Report(run.Memo), report);
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "Rad1_20260212.zip - 3 VO\r\n");
    // The account password reaches Rad1 but not the journal.
    EXPECT_NE(run.Memo.find("<password>********</password>"), std::string::npos);
    EXPECT_EQ(run.Memo.find("<password>XL0000XXX</password>"), std::string::npos);
}

TEST_F(InfoPressGolden, InfoPressFeedKeepsTheAdvertFieldsOfEveryRecord)
{
    const InstallationRun run = installation.Run("infopress");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(Unzip(run.Received.at("infopress/InfoPress_20260212.zip")),
              (FileTree{{"InfoPress_20260212.xml", GoldenFeed("InfoPress_20260212.xml")}}));
    std::vector<std::string> report =
        ReportUpTo("Fichier " + WorkingFile("InfoPress_20260212.zip") + " cr\xC3\xA9\xC3\xA9");
    report.push_back(
        "Transfert FTP OK : Fichier VO actualis\xC3\xA9 sur site FTP : InfoPress_20260212.zip - 3 VO");
    EXPECT_EQ(Report(run.Memo), report);
}

TEST_F(InfoPressGolden, WithoutAPartnerUserTheArchiveIsBuiltAndNothingIsSent)
{
    WriteIni("");

    const InstallationRun run = installation.Run("InfoPress");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(run.Received.empty());
    EXPECT_EQ(Unzip(TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / "InfoPress_20260212.zip")),
              (FileTree{{"InfoPress_20260212.xml", GoldenFeed("InfoPress_20260212.xml")}}));
    EXPECT_EQ(Report(run.Memo),
              ReportUpTo("Fichier " + WorkingFile("InfoPress_20260212.zip") + " cr\xC3\xA9\xC3\xA9"));
    EXPECT_EQ(run.Journal, "");
}

TEST_F(InfoPressGolden, Rad1ReadsTheInfoPressDocument)
{
    std::filesystem::remove(installation.DataFolder() / "ExpDatasInfoPress.xml");
    installation.AddDocument("ExpDatasRad1.xml", "<?xml version=\"1.0\"?>\n<document/>");

    const InstallationRun run = installation.Run("rad1");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("TXMLCursor.Load FileName[c:\\projects\\krenna\\data\\Quorrin\\"
                              "ExpDatasInfoPress.xml] does not exists"),
              std::string::npos)
        << run.Errors;
    EXPECT_TRUE(run.Received.empty());
}

}  // namespace quorrin::test
