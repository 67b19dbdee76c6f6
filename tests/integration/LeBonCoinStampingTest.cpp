// A LeBonCoin run with the overlay images installed beside the program and real photos in the
// store: the first photo of a VD with a discount or the Z mark is stamped by the real image tool,
// uploaded to the photo server under its stamped name and named so in the client's feed; other
// photos, and the photos of a VO, stay as they are.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Installation.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace quorrin::test {

namespace {

constexpr const char* Ini = R"([Options]
URLImages=http://photos.sorbane.invalid/marnoth
[Marnoth]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=marnoth
[LEBONCOIN]
TestFTPMarnoth=1
[LEBONCOIN-VD1]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=gateway
InfoVille=Lille
)";

// One VD client; a discounted VD with two photos, a VD with the Z mark, a VO with both.
constexpr const char* Document = R"(<?xml version="1.0" encoding="UTF-8"?>
<document>
<COORDONNEESS EOF="False" RecordName="COORDONNEES"><COORDONNEES><CODECLIENT>VD1</CODECLIENT><TypeVO>2</TypeVO><InfoVille>Lille</InfoVille></COORDONNEES></COORDONNEESS>
<DataVOS EOF="False" RecordName="DataVO">
<DataVO><idVO>1</idVO><TypeVO>2</TypeVO><InfoVille>Lille</InfoVille><REFERENCE>1</REFERENCE><MARQUE>Peugeot</MARQUE><vMarque>Peugeot</vMarque><PRIX>17000</PRIX><PrixCatalogue>20000</PrixCatalogue></DataVO>
<DataVO><idVO>2</idVO><TypeVO>2</TypeVO><InfoVille>Lille</InfoVille><REFERENCE>2</REFERENCE><MARQUE>Renault</MARQUE><vMarque>RenaultZ</vMarque><PRIX>15000</PRIX><PrixCatalogue>16000</PrixCatalogue></DataVO>
<DataVO><idVO>3</idVO><TypeVO>1</TypeVO><InfoVille>Lille</InfoVille><REFERENCE>3</REFERENCE><MARQUE>Kia</MARQUE><vMarque>KiaZ</vMarque></DataVO>
</DataVOS>
<LiensImagesS EOF="False" RecordName="LiensImages">
<LiensImages><idVO>1</idVO><NomImage>601/01/vd1-a</NomImage></LiensImages>
<LiensImages><idVO>1</idVO><NomImage>601/01/vd1-b</NomImage></LiensImages>
<LiensImages><idVO>2</idVO><NomImage>602/01/vd2-a</NomImage></LiensImages>
<LiensImages><idVO>3</idVO><NomImage>603/01/vo3-a</NomImage></LiensImages>
</LiensImagesS>
</document>
)";

constexpr const char* Photos[] = {"601/01/vd1-a", "601/01/vd1-b", "602/01/vd2-a", "603/01/vo3-a"};

}  // namespace

TEST(LeBonCoinStamping, FirstPhotoOfADiscountedOrZMarkedVdIsStampedUploadedAndPublished)
{
    Installation installation;
    installation.SetClock("2026-02-12 10:00:00");
    installation.WriteIni(Ini);
    for (const char* folder : {"marnoth", "gateway"})
        std::filesystem::create_directories(installation.Ftp().Home() / folder);
    installation.AddDocument("ExpDatasLeBonCoin.xml", Document);
    const std::filesystem::path sample = std::filesystem::path(QUORRIN_SOURCE_DIR) / "sample";
    for (const char* overlay : {"tz.png", "remise.png"})
        installation.AddFile(std::string("app/") + overlay, TempDir::Read(sample / overlay));
    const std::filesystem::path store = installation.Root() / "c" / "projects" / "krenna" / "images";
    for (const std::string photo : Photos) {
        std::filesystem::create_directories((store / photo).parent_path());
        for (const std::string suffix : {".jpg", "m.jpg"}) {
            const ProgramResult made = RunProgram(
                "/usr/bin/convert", {"-size", "320x240", "gradient:navy-skyblue", (store / photo).string() + suffix});
            ASSERT_EQ(made.ExitCode, 0) << made.Err;
        }
    }

    const InstallationRun run = installation.Run("leboncoin");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    // The discount gives the price tag (T), the Z mark the logo (TZ).
    for (const char* stamped : {"601/01/vd1-T.jpg", "602/01/vd2-TZ.jpg"}) {
        ASSERT_TRUE(run.Received.contains(std::string("marnoth/") + stamped)) << stamped;
        const std::string local = TempDir::Read(store / stamped);
        EXPECT_EQ(run.Received.at(std::string("marnoth/") + stamped), local) << stamped;
        EXPECT_NE(local, TempDir::Read(store / "601/01/vd1-a.jpg")) << stamped;
    }
    EXPECT_FALSE(std::filesystem::exists(store / "603/01/vo3-TZ.jpg"));

    const std::filesystem::path feedFile = installation.Windir() / "TEMP" / "Quorrin" / "VD1.xml";
    const std::string feed = TempDir::Read(feedFile);
    const std::string url = "<PHOTO>http://photos.sorbane.invalid/marnoth/";
    for (const char* published : {"601/01/vd1-T.jpg", "601/01/vd1-b.jpg", "602/01/vd2-TZ.jpg"})
        EXPECT_NE(feed.find(url + published + "</PHOTO>"), std::string::npos) << published << "\n" << feed;
    EXPECT_EQ(feed.find("vd1-a.jpg"), std::string::npos) << feed;
    EXPECT_EQ(feed.find("vo3"), std::string::npos) << feed;
    EXPECT_TRUE(run.Received.contains("gateway/VD1.zip"));
}

}  // namespace quorrin::test
