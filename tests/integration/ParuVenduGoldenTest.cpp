// The ParuVendu and AutoReflex exports run by the real program against a local FTP server, which
// serves both as the photo server and as the partner's server. The delivered feed is compared
// byte for byte with the feeds under golden/, written by hand from the partners' rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/Installation.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace quorrin::test {

namespace {

const std::filesystem::path Golden =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden";

// Thursday 12 February 2026, in week 06 of weeks that begin on Sunday: the week in the
// references.
constexpr const char* Clock = "2026-02-12 10:00:00";
constexpr const char* Stamp = "12/02/2026 10:00:00 - ";
constexpr const char* FeedName = "SorbaneDatasVO-20260212.xml";

constexpr const char* IniTemplate = R"([Options]
URLImages=http://www.photos.example/marnoth
Debug=0
[Marnoth]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=marnoth
[PARUVENDU]
ServeurFTP=${PARTNER_FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=paruvendu
TestFTPMarnoth=1
FlgInfoEquip=1
[AUTOREFLEX]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=autoreflex
)";

std::string Ini(const std::string& paruVenduServer)
{
    std::string text = IniTemplate;
    const std::string placeholder = "${PARTNER_FTP}";
    return text.replace(text.find(placeholder), placeholder.size(), paruVenduServer);
}

// One vehicle of type 1 without most fields, and photo links whose vehicle ids are no numbers.
constexpr const char* SmallDocument =
    "<?xml version=\"1.0\"?>\n<document><DataVOS EOF=\"0\" RecordName=\"DataVO\"><DataVO>"
    "<idVO>7</idVO><idNVO>1</idNVO><RefSite>AB</RefSite><RefExpo>AB</RefExpo><TypeVO>1</TypeVO>"
    "</DataVO></DataVOS><LiensImagesS EOF=\"0\" RecordName=\"LiensImages\">"
    "<LiensImages><idVO>7 or 1=1</idVO><NomImage>100/01/x</NomImage></LiensImages>"
    "<LiensImages><idVO>x'7</idVO><NomImage>100/01/y</NomImage></LiensImages>"
    "</LiensImagesS></document>";

// Where a photo and its thumbnail lie before the run: in the local store, on the photo server.
struct PhotoPlace {
    const char* name;  // without ".jpg"
    bool local;
    bool server;
};

// The texts of the memo's journal lines (without "-> " and the stamp); the restart is "".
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

class ParuVenduGolden : public ::testing::Test {
protected:
    ParuVenduGolden()
    {
        installation.SetClock(Clock);
        installation.WriteIni(Ini("${FTP}"));
        for (const char* folder : {"paruvendu", "autoreflex", "marnoth"})
            std::filesystem::create_directories(installation.Ftp().Home() / folder);
    }

    void PlacePhotos(const std::vector<PhotoPlace>& photos)
    {
        for (const PhotoPlace& photo : photos) {
            for (const std::string& file : {std::string(photo.name) + ".jpg",
                                           std::string(photo.name) + "m.jpg"}) {
                if (photo.local) installation.AddFile(Images(file), "photo " + file);
                if (photo.server) installation.AddFile(ServerPhoto(file), "photo " + file);
            }
        }
    }

    static std::string Images(const std::string& file) { return "c/projects/krenna/images/" + file; }
    static std::string ServerPhoto(const std::string& file) { return "ftp/marnoth/" + file; }

    std::string FeedPath() const
    {
        return installation.Windir().string() + "\\TEMP\\Quorrin\\" + FeedName;
    }

    Installation installation;
};

}  // namespace

TEST_F(ParuVenduGolden, ParuVenduFeedFillsSixSlotsRewritesContactsAndSyncsEveryPhoto)
{
    installation.CopyDocument(Golden / "paruvendu" / "vehicles" / "ExpDatasParuVendu.xml",
                              "ExpDatasParuVendu.xml");
    PlacePhotos({{"201/02/clio-a", true, true},  {"201/02/clio-b", true, true},
                 {"201/02/clio-c", true, true},  {"201/02/clio-d", true, true},
                 {"201/02/clio-e", true, true},  {"201/02/clio-f", true, true},
                 {"201/02/clio-g", false, false}, {"299/09/vendu", false, true},
                 {"202/03/megane-a", true, false}, {"202/03/megane-b", true, false}});

    const InstallationRun run = installation.Run("paruvendu");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string expected =
        TempDir::Read(Golden / "paruvendu" / "vehicles" / FeedName);
    EXPECT_EQ(run.Received.at(std::string("paruvendu/") + FeedName), expected);
    // The dated copy holds the same document.
    EXPECT_EQ(TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / "202602121000.xml"),
              expected);

    // The journalled document is the rewritten text itself, line breaks and all.
    EXPECT_NE(run.Memo.find(std::string("-> ") + Stamp + "Result : " + expected + "\n-> " + Stamp +
                            "Apr\xC3\xA8s Replacements"),
              std::string::npos);
    std::vector<std::string> journal = JournalTexts(run.Memo);
    const auto result = std::find_if(journal.begin(), journal.end(), [](const std::string& text) {
        return text.starts_with("Result : <?xml version=\"1.0\"?>");
    });
    ASSERT_NE(result, journal.end());
    journal.erase(result);
    const std::vector<std::string> expectedJournal = {
        "",
        "Après premier Select DataVO",
        "Après premier Select LiensImages",
        "Update 1 : megane-a.jpg",
        "Update 2 : megane-am.jpg",
        "Restore 3 : vendu.jpg",
        "Restore 4 : vendum.jpg",
        "Pb Existence : 201/02/clio-g.jpg",
        "Pb Existence : clio-gm.jpg",
        "Update 5 : megane-b.jpg",
        "Update 6 : megane-bm.jpg",
        "Avant Suppression LiensImages",
        "Avant Suppression LiensEquipements",
        "Après Suppression LiensImages & LiensEquipements & Aliases",
        "Après Aliases",
        "Après Replacements",
        "Avant Enregistrement",
        "",
        "Nb Photos Mises à jour : 6 photos --- ",
        "Début Transfert :  - 3 VO - 10 photos",
        "Transfert FTP OK : Fichier VO actualisé sur site FTP : PARUVENDU - " + FeedPath(),
    };
    EXPECT_EQ(journal, expectedJournal);
    EXPECT_EQ(run.Journal,
              std::string(Stamp) + "Nb Photos Mises \xE0 jour : 6 photos --- \r\n" + Stamp +
                  "D\xE9" "but Transfert :  - 3 VO - 10 photos\r\n" + Stamp +
                  "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : PARUVENDU - " +
                  FeedPath() + "\r\n");

    // The new vehicle's photos reached a folder the photo server did not have; the photo of
    // the sold vehicle came back into the local store.
    for (const char* file : {"megane-a.jpg", "megane-am.jpg", "megane-b.jpg", "megane-bm.jpg"})
        EXPECT_EQ(run.Received.at(std::string("marnoth/202/03/") + file),
                  std::string("photo 202/03/") + file);
    EXPECT_EQ(TempDir::Read(installation.Root() / Images("299/09/vendu.jpg")),
              "photo 299/09/vendu.jpg");
}

TEST_F(ParuVenduGolden, AutoReflexFeedKeepsSellerCodesAndAnInfosSRSWithoutAttributes)
{
    installation.CopyDocument(Golden / "autoreflex" / "vehicles" / "ExpDatasAutoReflex.xml",
                              "ExpDatasAutoReflex.xml");
    PlacePhotos({{"301/04/scenic-a", true, false}, {"301/04/scenic-b", true, false}});
    // A brand journal of an earlier run does not outlive the export.
    installation.AddFile("win/TEMP/MarqueAUTOREFLEX.log", "old");

    const InstallationRun run = installation.Run("AutoReflex");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Received.at(std::string("autoreflex/") + FeedName),
              TempDir::Read(Golden / "autoreflex" / "vehicles" / FeedName));
    // Without the presence test the local photos count as present on the server: no update.
    EXPECT_EQ(run.Journal,
              std::string(Stamp) + "D\xE9" "but Transfert :  - 2 VO - 2 photos\r\n" + Stamp +
                  "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : AUTOREFLEX - " +
                  FeedPath() + "\r\n");
    EXPECT_FALSE(std::filesystem::exists(installation.Windir() / "TEMP" / "MarqueAUTOREFLEX.log"));
}

TEST_F(ParuVenduGolden, LinksWhoseVehicleIdIsNoNumberFindNoVehicle)
{
    installation.AddDocument("ExpDatasParuVendu.xml", SmallDocument);

    const InstallationRun run = installation.Run("paruvendu");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    // Fields the vehicle lacked are appended in the order they were written.
    EXPECT_EQ(run.Received.at(std::string("paruvendu/") + FeedName),
              "<?xml version=\"1.0\"?>\r\n<document><DataVOS EOF=\"0\" RecordName=\"DataVO\">"
              "<DataVO><id-VO>Ab06-1</id-VO><ModeleVersion/><EqutInterieur/><EqutExterieur/>"
              "<EqutSecurite/><InfoComplement/><nomvendeur> au </nomvendeur></DataVO></DataVOS>"
              "</document>\r\n");
    // Both photos were still looked for.
    const std::vector<std::string> journal = JournalTexts(run.Memo);
    for (const char* line : {"Pb Existence : 100/01/x.jpg", "Pb Existence : 100/01/y.jpg"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), line), journal.end()) << line;
}

TEST_F(ParuVenduGolden, EmptyRecordSetsInTheirShortFormStillMakeAFeed)
{
    installation.AddDocument(
        "ExpDatasParuVendu.xml",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<document>"
        "<DataVOS EOF=\"True\" RecordName=\"DataVO\"/><InfosSRS EOF=\"True\" RecordName=\"InfosSR\"/>"
        "<LiensImagesS EOF=\"True\" RecordName=\"LiensImages\"/>"
        "<LiensEquipementsS EOF=\"True\" RecordName=\"LiensEquipements\"/><Aliases/></document>");

    const InstallationRun run = installation.Run("paruvendu");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    // The site table's empty form has no end tag to cut up to, so it stays.
    EXPECT_EQ(run.Received.at(std::string("paruvendu/") + FeedName),
              "<?xml version=\"1.0\"?>\r\n<document><DataVOS EOF=\"True\" RecordName=\"DataVO\"/>"
              "<InfosSRS EOF=\"True\" RecordName=\"InfosSR\"/></document>\r\n");
    EXPECT_EQ(run.Journal, std::string(Stamp) + "D\xE9" "but Transfert :  - 0 VO - 0 photos\r\n" +
                               Stamp +
                               "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : PARUVENDU - " +
                               FeedPath() + "\r\n");
}

TEST_F(ParuVenduGolden, UnreachablePartnerServerIsReportedAndTheRunStillCompletes)
{
    installation.WriteIni(Ini("${UNUSED_FTP}"));
    installation.AddDocument("ExpDatasParuVendu.xml", SmallDocument);

    const InstallationRun run = installation.Run("paruvendu");

    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(run.Received.empty());
    const std::vector<std::string> journal = Lines(run.Journal);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), std::string(Stamp) +
                                  "Transfert FTP : Erreur Connexion au serveur. Fichier VO "
                                  "actualis\xE9 sur site FTP : PARUVENDU - " +
                                  FeedPath() + "\r");
    // The feed stays in the working folder for the next attempt.
    EXPECT_TRUE(std::filesystem::exists(installation.Windir() / "TEMP" / "Quorrin" / FeedName));
}

TEST_F(ParuVenduGolden, AMissingDocumentEndsTheRunBeforeAnythingIsDelivered)
{
    const InstallationRun run = installation.Run("paruvendu");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("TXMLCursor.Load FileName[c:\\projects\\krenna\\data\\quorrin\\"
                              "ExpDatasPARUVENDU.xml] does not exists"),
              std::string::npos)
        << run.Errors;
    EXPECT_TRUE(run.Received.empty());
}

}  // namespace quorrin::test
