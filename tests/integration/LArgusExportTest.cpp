#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Ansi.h"
#include "support/Installation.h"

namespace quorrin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kGolden =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests/integration/golden/largus";
constexpr const char* kDocument = "ExpDatasLArgus.xml";
constexpr const char* kStamp = "08/12/2026 20:33:12 - ";

// Every server of the run is the local one; photos are never touched by this partner.
std::string IniFor(const std::string& partnerServer)
{
    return "[Options]\n"
           "URLImages=http://photos.sorbane.invalid/marnoth\n"
           "[Marnoth]\n"
           "ServeurFTP=${UNUSED_FTP}\n"
           "[LARGUS]\n"
           "ServeurFTP=" + partnerServer + "\n"
           "User=${FTP_USER}\n"
           "PassWord=${FTP_PASSWORD}\n"
           "PathFTP=largus\n";
}

// The files of an expected folder as they must lie in the server's "largus" folder.
FileTree ExpectedUploads(const std::filesystem::path& folder)
{
    FileTree uploads;
    for (const auto& [name, bytes] : ReadFileTree(folder)) uploads["largus/" + name] = bytes;
    return uploads;
}

std::string ClosingLine(const std::string& textUtf8)
{
    return kStamp + Ansi(textUtf8) + "\r\n";
}

// Memo lines that contain the text, in memo order.
std::vector<std::string> MemoLinesWith(const std::string& memo, const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < memo.size()) {
        size_t end = memo.find('\n', start);
        if (end == std::string::npos) end = memo.size();
        const std::string line = memo.substr(start, end - start);
        if (line.find(text) != std::string::npos) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

class LArgusExport : public ::testing::Test {
protected:
    // The server's folder for the feeds, as on the partner's server.
    void PrepareServer()
    {
        std::filesystem::create_directories(installation_.Ftp().Home() / "largus");
    }

    Installation installation_;
};

TEST_F(LArgusExport, DeliversOneCsvFilePerClientByteForByte)
{
    installation_.CopyDocument(kGolden / "vehicles" / kDocument, kDocument);
    installation_.WriteIni(IniFor("${FTP}"));
    PrepareServer();
    // A file of an earlier run must not be sent again.
    installation_.AddFile("win/TEMP/Argus/OLD.csv", "\"stale\"\r\n");

    const InstallationRun run = installation_.Run("largus");

    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Received, ExpectedUploads(kGolden / "vehicles" / "expected"));
    EXPECT_EQ(run.Journal, TempDir::Read(kGolden / "vehicles" / "journal.log"));
    EXPECT_EQ(installation_.Ftp().Commands("STOR"),
              (std::vector<std::string>{"STOR .csv", "STOR CLI001.csv", "STOR CLI002.csv",
                                        "STOR CLI003.csv"}));
    EXPECT_EQ(installation_.Ftp().Commands("USER").size(), 1u);
}

TEST_F(LArgusExport, MemoReportsTheRunWithoutThePassword)
{
    installation_.CopyDocument(kGolden / "vehicles" / kDocument, kDocument);
    installation_.WriteIni(IniFor("${FTP}"));
    PrepareServer();

    const InstallationRun run = installation_.Run("largus");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string journal = std::string("-> ") + kStamp;
    for (const std::string& line :
         {journal + "Param Serveur : " + installation_.Ftp().Host(),
          journal + "Param Utilisateur : writer", journal + "Param MDP : ********",
          journal + "Param Répertoire : largus", journal + "avant boucle",
          journal + "après boucle 6 VO traités",
          journal + "Fichier VO actualisé sur site FTP - 6 VO - Transfert FTP OK : "}) {
        EXPECT_THAT(run.Memo, HasSubstr(line + "\n"));
    }
    EXPECT_THAT(run.Memo, Not(HasSubstr(FtpServer::Password)));
    const std::vector<std::string> sent = MemoLinesWith(run.Memo, "envoi fichier : ");
    ASSERT_EQ(sent.size(), 4u);
    const char* names[] = {"\\.csv", "\\CLI001.csv", "\\CLI002.csv", "\\CLI003.csv"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(sent[i].ends_with(std::string("\\Temp\\Argus") + names[i])) << sent[i];
    }
}

TEST_F(LArgusExport, KeepsTheEditedDocumentAsDatedCopy)
{
    installation_.CopyDocument(kGolden / "vehicles" / kDocument, kDocument);
    installation_.WriteIni(IniFor("${FTP}"));
    PrepareServer();

    ASSERT_EQ(installation_.Run("largus").ExitCode, 0);

    const std::string copy =
        TempDir::Read(installation_.Windir() / "TEMP" / "Quorrin" / "202612082033.xml");
    EXPECT_THAT(copy, HasSubstr("<Marque>Volkswagen</Marque>"));
    EXPECT_THAT(copy, HasSubstr("<Marque>vw</Marque>"));
    EXPECT_THAT(copy, HasSubstr("<telephone>03 20 11 22 33</telephone>"));
    EXPECT_THAT(copy, HasSubstr("<email>ventes.paris@sorbane.invalid</email>"));
}

TEST_F(LArgusExport, ClientValuesNeverLeaveTheFolderAndAFailedUploadIsReported)
{
    installation_.CopyDocument(kGolden / "client-file-names" / kDocument, kDocument);
    installation_.WriteIni(IniFor("${FTP}"));
    PrepareServer();
    // The server refuses this one upload: a folder stands where the file should go.
    std::filesystem::create_directories(installation_.Ftp().Home() / "largus" / "A_B_1.csv");

    const InstallationRun run = installation_.Run("largus");

    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    FileTree expected = ExpectedUploads(kGolden / "client-file-names" / "expected");
    expected.erase("largus/A_B_1.csv");
    EXPECT_EQ(run.Received, expected);
    EXPECT_EQ(ReadFileTree(installation_.Windir()),
              (FileTree{{"TEMP/Argus/.._x.csv", expected["largus/.._x.csv"]},
                        {"TEMP/Argus/A_B_1.csv",
                         TempDir::Read(kGolden / "client-file-names/expected/A_B_1.csv")},
                        {"TEMP/Argus/C______D.csv", expected["largus/C______D.csv"]},
                        {"TEMP/Quorrin/202612082033.xml",
                         TempDir::Read(installation_.Windir() / "TEMP/Quorrin/202612082033.xml")},
                        {"TEMP/TessilonLARGUS.log", run.Journal}}));
    // The last upload went well, but the run must not read as a success.
    EXPECT_EQ(run.Journal, ClosingLine("Fichier VO actualisé sur site FTP - 3 VO - "
                                       "Transfert FTP : Erreur lors du transfert. "));
}

// A client named in accented letters, written once in each letter case: Windows file names
// ignore case, so both lines share one file, and the journal names it in the journal's letters.
TEST_F(LArgusExport, AccentedClientSharesOneFileWhateverItsLetterCase)
{
    installation_.AddDocument(kDocument,
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document><DataVOS>"
                              "<DataVO><id-Client>\xC3\x89vry</id-Client></DataVO>"
                              "<DataVO><id-Client>\xC3\xA9VRY</id-Client></DataVO>"
                              "</DataVOS></document>\n");
    installation_.WriteIni(IniFor("${FTP}"));
    PrepareServer();

    const InstallationRun run = installation_.Run("largus");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::vector<std::string> sent = MemoLinesWith(run.Memo, "envoi fichier : ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].ends_with("\\Temp\\Argus\\Évry.csv")) << sent[0];
    ASSERT_EQ(run.Received.size(), 1u);
    const std::string& lines = run.Received.begin()->second;
    EXPECT_THAT(lines, HasSubstr(";\"\xC9vry\";"));
    EXPECT_THAT(lines, HasSubstr(";\"\xE9VRY\";"));
}

// Windows lists a folder in name order without regard to letter case.
TEST_F(LArgusExport, UploadsFilesInNameOrderWhateverTheLetterCase)
{
    installation_.AddDocument(kDocument, "<?xml version=\"1.0\"?>\n<document><DataVOS>"
                                         "<DataVO><id-Client>b</id-Client></DataVO>"
                                         "<DataVO><id-Client>_c</id-Client></DataVO>"
                                         "<DataVO><id-Client>C</id-Client></DataVO>"
                                         "<DataVO><id-Client>A</id-Client></DataVO>"
                                         "</DataVOS></document>\n");
    installation_.WriteIni(IniFor("${FTP}"));
    PrepareServer();

    const InstallationRun run = installation_.Run("largus");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(installation_.Ftp().Commands("STOR"),
              (std::vector<std::string>{"STOR A.csv", "STOR b.csv", "STOR C.csv", "STOR _c.csv"}));
}

TEST_F(LArgusExport, UnreachableServerStillCompletesTheExport)
{
    installation_.CopyDocument(kGolden / "vehicles" / kDocument, kDocument);
    installation_.WriteIni(IniFor("${UNUSED_FTP}"));

    const InstallationRun run = installation_.Run("largus");

    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Journal, ClosingLine("Fichier VO actualisé sur site FTP - 6 VO - "
                                       "Transfert FTP : Erreur Connexion au serveur. "));
    EXPECT_EQ(ReadFileTree(installation_.Windir() / "TEMP" / "Argus"),
              ReadFileTree(kGolden / "vehicles" / "expected"));
}

TEST_F(LArgusExport, DocumentWithoutVehiclesSendsNothing)
{
    installation_.AddDocument(kDocument, "<?xml version=\"1.0\"?>\n<document><DataVOS "
                                         "EOF=\"-1\" RecordName=\"DataVO\"/></document>\n");
    installation_.WriteIni(IniFor("${FTP}"));
    PrepareServer();

    const InstallationRun run = installation_.Run("largus");

    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Journal, ClosingLine("Fichier VO actualisé sur site FTP - 0 VO - "));
    EXPECT_TRUE(run.Received.empty());
}

TEST_F(LArgusExport, AFeedFileThatCannotBeWrittenEndsTheRunBeforeAnyDelivery)
{
    installation_.CopyDocument(kGolden / "vehicles" / kDocument, kDocument);
    installation_.WriteIni(IniFor("${FTP}") + "PathTemp=\\TEMP\\blocked\n");
    PrepareServer();
    installation_.AddFile("win/TEMP/blocked", "a file where the LArgus folder should be");

    const InstallationRun run = installation_.Run("largus");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("Cannot write file "));
    EXPECT_THAT(run.Journal, HasSubstr("avant boucle"));
    EXPECT_THAT(run.Journal, Not(HasSubstr("boucle 6 VO")));
    EXPECT_TRUE(run.Received.empty());
}

TEST_F(LArgusExport, MissingDocumentEndsTheRunWithTheCursorMessage)
{
    installation_.WriteIni(IniFor("${FTP}"));

    const InstallationRun run = installation_.Run("largus");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("TXMLCursor.Load FileName[c:\\projects\\krenna\\data\\"
                                      "quorrin\\ExpDatasLArgus.xml] does not exists"));
    EXPECT_THAT(run.Journal, HasSubstr(std::string(kStamp) + "Param MDP : ********\r\n"));
    EXPECT_THAT(run.Journal, Not(HasSubstr("avant boucle")));
    EXPECT_TRUE(run.Received.empty());
}

}  // namespace
}  // namespace quorrin::test
