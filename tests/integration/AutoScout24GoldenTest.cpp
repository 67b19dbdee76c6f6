// The AutoScout24 and VPN exports run by the real program against a local FTP server; the
// archive it delivers is opened with unzip and its feed compared byte for byte with the feeds
// under golden/, written by hand from the partners' column layouts.

#include <gtest/gtest.h>

#include <algorithm>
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
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden";

// Tuesday 10 March 2026, in week 10 of weeks that begin on Sunday: the week in the references.
constexpr const char* Clock = "2026-03-10 09:00:00";
constexpr const char* Stamp = "10/03/2026 09:00:00 - ";

// ${PHOTO_SERVER} and ${TEST_PHOTOS}: the photo server, and whether photos are looked up there.
constexpr const char* IniTemplate = R"([Options]
Debug=0
[Marnoth]
ServeurFTP=${PHOTO_SERVER}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=marnoth
[AUTOSCOUT24]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=autoscout24
idClient=0000012345
TestFTPMarnoth=${TEST_PHOTOS}
[VPN]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=vpn
idClient=0000067890
)";

// The journal lines of the memo and the memo-only "Fichier ... créé" line, in order.
std::vector<std::string> ReportLines(const std::string& memo)
{
    std::vector<std::string> report;
    for (const std::string& line : LinesWithoutCr(memo))
        if (line.rfind("-> ", 0) == 0 || line.rfind("Fichier ", 0) == 0)
            report.push_back(line);
    return report;
}

class AutoScout24Golden : public ::testing::Test {
protected:
    AutoScout24Golden()
    {
        installation.SetClock(Clock);
        std::filesystem::create_directories(installation.Ftp().Home() / "autoscout24");
        std::filesystem::create_directories(installation.Ftp().Home() / "vpn");
        WriteIni("${UNUSED_FTP}", "0");
    }

    void WriteIni(const std::string& photoServer, const std::string& testPhotos)
    {
        installation.WriteIni(Replace(Replace(IniTemplate, "${PHOTO_SERVER}", photoServer),
                                      "${TEST_PHOTOS}", testPhotos));
    }

    // The golden case's document, and its photos in the photo store.
    void Install(const std::string& partnerFolder, const std::string& caseName,
                 const std::string& documentName)
    {
        const std::filesystem::path folder = Golden / partnerFolder / caseName;
        installation.CopyDocument(folder / documentName, documentName);
        for (const auto& [name, bytes] : ReadFileTree(folder / "images"))
            installation.AddFile("c/projects/krenna/images/" + name, bytes);
    }

    std::string GoldenFile(const std::string& relative) const
    {
        return TempDir::Read(Golden / relative);
    }

    std::string ArchivePath(const std::string& idClient) const
    {
        return installation.Windir().string() + "\\TEMP\\Quorrin\\" + idClient + ".zip";
    }

    Installation installation;
};

}  // namespace

TEST_F(AutoScout24Golden, AnEmptyDocumentDeliversAnArchiveHoldingOnlyTheEmptyFeed)
{
    Install("autoscout24", "empty", "ExpDatasAutoScout24.xml");

    const InstallationRun run = installation.Run("autoscout24");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Received.count("autoscout24/0000012345.zip"), 1u);
    const FileTree archive = Unzip(run.Received.at("autoscout24/0000012345.zip"));
    const std::string emptyFeed = GoldenFile("autoscout24/empty/0000012345.csv");
    EXPECT_EQ(archive, (FileTree{{"0000012345.csv", emptyFeed}}));
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "0000012345.zip - 0 VO\r\n");
}

TEST_F(AutoScout24Golden, VehiclesGiveTheHandCheckedFeedAndTheirPhotoCopies)
{
    Install("autoscout24", "vehicles", "ExpDatasAutoScout24.xml");
    // Left over from an earlier run: the working folder is emptied before the export.
    installation.AddFile("win/TEMP/AS24/PeZvZr09-4711_4.jpg", "stale photo");

    const InstallationRun run = installation.Run("autoscout24");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Received.count("autoscout24/0000012345.zip"), 1u);
    const std::string images = "autoscout24/vehicles/images/";
    const FileTree expected = {
        {"0000012345.csv", GoldenFile("autoscout24/vehicles/0000012345.csv")},
        {"PeZvZr10-4711_1.jpg", GoldenFile(images + "100/01/peugeot-a.jpg")},
        {"PeZvZr10-4711_2.jpg", GoldenFile(images + "100/01/peugeot-b.jpg")},
        {"PeZvZr10-4711_3.jpg", GoldenFile(images + "100/02/peugeot-c.jpg")},
    };
    EXPECT_EQ(Unzip(run.Received.at("autoscout24/0000012345.zip")), expected);

    const std::string archive = ArchivePath("0000012345");
    const std::vector<std::string> report = {
        "-> ",
        std::string("-> ") + Stamp + "Pb Existence : 100/02/peugeot-cm.jpg",
        std::string("-> ") + Stamp + "Pb Existence : 200/01/missing.jpg",
        std::string("-> ") + Stamp + "Pb Existence : 200/01/missingm.jpg",
        std::string("-> ") + Stamp + "Zip File : " + archive,
        "Fichier " + archive + " créé",
        std::string("-> ") + Stamp + "Début Transfert : " + archive,
        "-> ",
        std::string("-> ") + Stamp +
            "Transfert FTP OK : Fichier VO actualisé sur site FTP : 0000012345.zip - 3 VO",
    };
    EXPECT_EQ(ReportLines(run.Memo), report);
    // The journal file keeps only what follows its restart before the delivery.
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "0000012345.zip - 3 VO\r\n");
    // A copy of the document is kept under the run's date and time.
    EXPECT_TRUE(std::filesystem::exists(installation.Windir() / "TEMP" / "Quorrin" /
                                        "202603100900.xml"));
}

TEST_F(AutoScout24Golden, PhotosThePhotoServerLacksAreCountedWhenTheServerIsTested)
{
    Install("autoscout24", "vehicles", "ExpDatasAutoScout24.xml");
    WriteIni("${FTP}", "1");
    const std::filesystem::path store = Golden / "autoscout24" / "vehicles" / "images";
    const std::filesystem::path server = installation.Ftp().Home() / "marnoth" / "100" / "01";
    std::filesystem::create_directories(server);
    for (const char* name : {"peugeot-a.jpg", "peugeot-am.jpg"})
        std::filesystem::copy_file(store / "100" / "01" / name, server / name);

    const InstallationRun run = installation.Run("autoscout24");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    // The server holds the first photo and its thumbnail only.
    const std::vector<std::string> report = ReportLines(run.Memo);
    for (const char* update : {"Update 1 : 100/01/peugeot-b.jpg",
                               "Update 2 : 100/01/peugeot-bm.jpg",
                               "Update 3 : 100/02/peugeot-c.jpg"})
        EXPECT_NE(std::find(report.begin(), report.end(), std::string("-> ") + Stamp + update),
                  report.end())
            << update;
    EXPECT_EQ(run.Journal, std::string(Stamp) + "Nb Photos Mises \xE0 jour : 3 photos --- \r\n" +
                               Stamp +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "0000012345.zip - 3 VO\r\n");
    // The photos are only reported here; nothing is sent to the photo server.
    EXPECT_EQ(ReadFileTree(installation.Ftp().Home() / "marnoth").size(), 2u);
}

TEST_F(AutoScout24Golden, VpnAddsItsFourColumnsAndSharesTheAutoScout24Folder)
{
    Install("vpn", "vehicles", "ExpDatasVPN.xml");

    const InstallationRun run = installation.Run("vpn");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Received.count("vpn/0000067890.zip"), 1u);
    const std::string images = "vpn/vehicles/images/300/01/";
    const FileTree expected = {
        {"0000067890.csv", GoldenFile("vpn/vehicles/0000067890.csv")},
        {"5001_1.jpg", GoldenFile(images + "vpn-a.jpg")},
        {"5001_2.jpg", GoldenFile(images + "vpn-b.jpg")},
    };
    EXPECT_EQ(Unzip(run.Received.at("vpn/0000067890.zip")), expected);
    // Without PathTemp of its own, VPN works in the AutoScout24 folder.
    EXPECT_EQ(ReadFileTree(installation.Windir() / "TEMP" / "AS24"), expected);
    EXPECT_TRUE(std::filesystem::is_directory(installation.Windir() / "TEMP" / "VPN"));
    EXPECT_EQ(run.Journal, std::string(Stamp) +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : "
                               "0000067890.zip - 3 VO\r\n");
}

TEST_F(AutoScout24Golden, AConfiguredWorkingFolderIsCreatedWithItsParents)
{
    Install("vpn", "vehicles", "ExpDatasVPN.xml");
    // The last section of the file is [VPN].
    installation.WriteIni(Replace(Replace(IniTemplate, "${PHOTO_SERVER}", "${UNUSED_FTP}"),
                                  "${TEST_PHOTOS}", "0") +
                          "PathTemp=\\TEMP\\Partenaires\\VPN\n");

    const InstallationRun run = installation.Run("vpn");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const FileTree folder =
        ReadFileTree(installation.Windir() / "TEMP" / "Partenaires" / "VPN");
    EXPECT_EQ(folder.size(), 3u);  // the feed and both photo copies
    EXPECT_EQ(Unzip(run.Received.at("vpn/0000067890.zip")), folder);
}

TEST_F(AutoScout24Golden, AFeedThatCannotBeWrittenEndsTheRunBeforeAnythingIsDelivered)
{
    Install("autoscout24", "vehicles", "ExpDatasAutoScout24.xml");
    // A folder in the feed file's place survives the emptying of the working folder.
    std::filesystem::create_directories(installation.Windir() / "TEMP" / "AS24" / "0000012345.csv");

    const InstallationRun run = installation.Run("autoscout24");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("Cannot create file "), std::string::npos) << run.Errors;
    EXPECT_TRUE(run.Received.empty());
    for (const std::string& line : ReportLines(run.Memo))
        EXPECT_EQ(line.find("Zip File : "), std::string::npos) << line;
}

TEST_F(AutoScout24Golden, AMissingDocumentEndsTheRunBeforeAnythingIsDelivered)
{
    const InstallationRun run = installation.Run("autoscout24");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("ExpDatasAutoScout24.xml] does not exists"), std::string::npos)
        << run.Errors;
    EXPECT_TRUE(run.Received.empty());
}

}  // namespace quorrin::test
