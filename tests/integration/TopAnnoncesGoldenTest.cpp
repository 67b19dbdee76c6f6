// The TopAnnonces export run by the real program against a local FTP server, which serves both as
// the photo server and as the partner's server. The delivered archive is opened with unzip and
// its feed compared byte for byte with the feed under golden/, written by hand from the
// partner's rules.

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
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden" / "topannonces";

constexpr const char* Stamp = "08/12/2026 20:33:12 - ";

constexpr const char* IniTemplate = R"([Options]
URLImages=http://www.photos.example/marnoth
Debug=0
[Marnoth]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=marnoth
[TOPANNONCES]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=topannonces
TestFTPMarnoth=1
)";

// No vehicle, no site, no photo: every record set in its short form.
constexpr const char* EmptyDocument =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<document>"
    "<DataVOS EOF=\"True\" RecordName=\"DataVO\"/><InfosSRS EOF=\"True\" RecordName=\"InfosSR\"/>"
    "<LiensImagesS EOF=\"True\" RecordName=\"LiensImages\"/>"
    "<LiensEquipementsS EOF=\"True\" RecordName=\"LiensEquipements\"/><Aliases/></document>";

// The texts of the memo's journal lines (without "-> " and the stamp); a restart is "".
std::vector<std::string> JournalTexts(const std::string& memo)
{
    std::vector<std::string> texts;
    for (const std::string& line : Lines(memo)) {
        if (line == "-> ") texts.push_back("");
        if (line.starts_with(std::string("-> ") + Stamp))
            texts.push_back(line.substr(3 + std::string(Stamp).size()));
    }
    return texts;
}

class TopAnnoncesGolden : public ::testing::Test {
protected:
    TopAnnoncesGolden()
    {
        WriteIni("12345");
        for (const char* folder : {"topannonces", "marnoth"})
            std::filesystem::create_directories(installation.Ftp().Home() / folder);
    }

    void WriteIni(const std::string& codeClient)
    {
        installation.WriteIni(std::string(IniTemplate) + "CodeClient=" + codeClient + "\n");
    }

    // A photo and its thumbnail in the local store, and on the photo server when asked.
    void PlacePhoto(const std::string& name, bool onServer)
    {
        for (const std::string& file : {name + ".jpg", name + "m.jpg"}) {
            installation.AddFile("c/projects/krenna/images/" + file, "photo " + file);
            if (onServer) installation.AddFile("ftp/marnoth/" + file, "photo " + file);
        }
    }

    std::string WorkingFile(const std::string& name) const
    {
        return TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / name);
    }

    Installation installation;
};

}  // namespace

TEST_F(TopAnnoncesGolden, VehiclesGiveTheHandCheckedFeed)
{
    installation.CopyDocument(Golden / "vehicles" / "ExpDatasTopAnnonces.xml", "ExpDatasTopAnnonces.xml");
    for (const char* photo : {"001/01/vo1001-a", "001/01/vo1001-b", "003/01/vo1003-a", "003/01/vo1003-b",
                              "003/01/vo1003-c", "003/01/vo1003-d", "003/01/vo1003-e", "003/01/vo1003-f"})
        PlacePhoto(photo, true);
    PlacePhoto("003/01/vo1003-g", false);

    const InstallationRun run = installation.Run("topannonces");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string feedName = "12345-20261208203312.xml";
    const std::string expected = TempDir::Read(Golden / "vehicles" / feedName);
    EXPECT_EQ(Unzip(run.Received.at("topannonces/12345.zip")), (FileTree{{feedName, expected}}));
    EXPECT_EQ(WorkingFile(feedName), expected);
    EXPECT_EQ(WorkingFile("TopAnnonces-20261208.xml"), expected);
    // ISO-8859-15: "é" and "€" are one byte each.
    EXPECT_NE(expected.find("Vitres \xE9lectriques"), std::string::npos);
    EXPECT_NE(expected.find("route 250 \xA4"), std::string::npos);

    std::vector<std::string> journal = JournalTexts(run.Memo);
    const auto result = std::find_if(journal.begin(), journal.end(), [](const std::string& text) {
        return text.starts_with("Result : <?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>");
    });
    ASSERT_NE(result, journal.end());
    journal.erase(result);
    const std::vector<std::string> expectedJournal = {
        "",
        "Après premier Select DataVO",
        "Après premier Select LiensImages",
        "Pb Existence : 099/01/vo1099-a.jpg",
        "Pb Existence : vo1099-am.jpg",
        "Update 1 : vo1003-g.jpg",
        "Update 2 : vo1003-gm.jpg",
        "Avant Suppression LiensImages",
        "Avant Suppression LiensEquipements",
        "Après Suppression LiensImages & LiensEquipements & Aliases",
        "Après Aliases",
        "Après Remplacements",
        "Avant Enregistrement",
        "",
        "Nb Photos Mises à jour : 2 photos --- ",
        "Transfert FTP OK : Fichier VO actualisé sur site FTP : 12345.zip - 3 VO",
    };
    EXPECT_EQ(journal, expectedJournal);
    EXPECT_EQ(run.Journal, std::string(Stamp) + "Nb Photos Mises \xE0 jour : 2 photos --- \r\n" + Stamp +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : 12345.zip - 3 VO\r\n");
    const std::string archivePath = installation.Windir().string() + "\\TEMP\\Quorrin\\12345.zip";
    EXPECT_NE(run.Memo.find("Fichier " + archivePath + " cr\xC3\xA9\xC3\xA9\n"), std::string::npos);

    // The seventh photo of a vehicle is not in the feed, but reaches the photo server.
    EXPECT_EQ(run.Received.at("marnoth/003/01/vo1003-g.jpg"), "photo 003/01/vo1003-g.jpg");
    EXPECT_EQ(run.Received.at("marnoth/003/01/vo1003-gm.jpg"), "photo 003/01/vo1003-gm.jpg");
}

TEST_F(TopAnnoncesGolden, WithoutPhotoUpdatesTheJournalRestartsTwiceAndHoldsOnlyTheClosingLine)
{
    // A customer number with folder separators names files inside the working folder.
    WriteIni("../a\\b");
    installation.AddDocument("ExpDatasTopAnnonces.xml", EmptyDocument);

    const InstallationRun run = installation.Run("TopAnnonces");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(Unzip(run.Received.at("topannonces/.._a_b.zip")),
              (FileTree{{".._a_b-20261208203312.xml",
                         "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<listepa/>\r\n"}}));
    const std::vector<std::string> journal = JournalTexts(run.Memo);
    const std::string closing = "Transfert FTP OK : Fichier VO actualisé sur site FTP : .._a_b.zip - 0 VO";
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(std::vector(journal.end() - 4, journal.end()),
              (std::vector<std::string>{"Avant Enregistrement", "", "", closing}));
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : .._a_b.zip - 0 VO\r\n");
}

TEST_F(TopAnnoncesGolden, AVehicleWithoutComplementsEndsTheRunBeforeAnythingIsDelivered)
{
    installation.AddDocument(
        "ExpDatasTopAnnonces.xml",
        "<?xml version=\"1.0\"?>\n<document><DataVOS EOF=\"False\" RecordName=\"DataVO\">"
        "<DataVO><idVO>1</idVO><InfoVille>Zidarav</InfoVille><reference>1</reference></DataVO>"
        "</DataVOS></document>");

    const InstallationRun run = installation.Run("topannonces");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("TXMLCursor.AppendChild - EOF"), std::string::npos) << run.Errors;
    EXPECT_TRUE(run.Received.empty());
}

}  // namespace quorrin::test
