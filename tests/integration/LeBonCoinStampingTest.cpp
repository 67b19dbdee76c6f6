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

constexpr const char* Photos[] = {"601/01/vd1-a", "601/01/vd1-b", "602/01/vd2-a", "603/01/vo3-a",
                                  "604/01/vd4-a", "605/01/vd5-a"};

// Each photo and the name it is published under.
struct Publication {
    const char* Photo;
    const char* Published;
};
constexpr Publication Publications[] = {
    {"601/01/vd1-a", "601/01/vd1-T.jpg"},   // the discount gives the price tag
    {"601/01/vd1-b", "601/01/vd1-b.jpg"},   // only a first photo is stamped
    {"602/01/vd2-a", "602/01/vd2-TZ.jpg"},  // the Z mark gives the logo
    {"604/01/vd4-a", "604/01/vd4-a.jpg"},   // 2.5 % is no discount
    {"605/01/vd5-a", "605/01/vd5-TZ.jpg"},  // 55 % is no discount either: the logo alone
};

}  // namespace

TEST(LeBonCoinStamping, FirstPhotoOfADiscountedOrZMarkedVdIsStampedUploadedAndPublished)
{
    Installation installation;
    installation.SetClock("2026-02-12 10:00:00");
    installation.WriteIni(Ini);
    for (const char* folder : {"marnoth", "gateway"})
        std::filesystem::create_directories(installation.Ftp().Home() / folder);
    // One VD client; a VD 15 % below its catalogue price with two photos, a VD with the Z mark,
    // a VO with both, a VD only 2.5 % below its catalogue price, and a VD with the Z mark 55 %
    // below.
    installation.CopyDocument(std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" /
                                  "golden" / "leboncoin" / "stamping" / "ExpDatasLeBonCoin.xml",
                              "ExpDatasLeBonCoin.xml");
    const std::filesystem::path sample = std::filesystem::path(QUORRIN_SOURCE_DIR) / "sample";
    for (const char* overlay : {"tz.png", "remise.png"})
        installation.AddFile(std::string("app/") + overlay, TempDir::Read(sample / overlay));
    const std::filesystem::path store =
        installation.Root() / "c" / "projects" / "krenna" / "images";
    for (const std::string photo : Photos) {
        std::filesystem::create_directories((store / photo).parent_path());
        for (const std::string suffix : {".jpg", "m.jpg"}) {
            const ProgramResult made =
                RunProgram("/usr/bin/convert", {"-size", "320x240", "gradient:navy-skyblue",
                                                (store / photo).string() + suffix});
            ASSERT_EQ(made.ExitCode, 0) << made.Err;
        }
    }

    const InstallationRun run = installation.Run("leboncoin");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string feed =
        TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / "VD1.xml");
    for (const Publication& publication : Publications) {
        const std::string published = publication.Published;
        const std::string url = "http://photos.sorbane.invalid/marnoth/" + published;
        EXPECT_NE(feed.find("<PHOTO>" + url + "</PHOTO>"), std::string::npos)
            << url << "\n" << feed;
        if (published.starts_with(publication.Photo)) continue;
        // The stamped copy is a new picture, kept in the store and sent to the photo server.
        const std::string stamped = TempDir::Read(store / published);
        EXPECT_NE(stamped, TempDir::Read(store / (std::string(publication.Photo) + ".jpg")));
        ASSERT_TRUE(run.Received.contains("marnoth/" + published)) << published;
        EXPECT_EQ(run.Received.at("marnoth/" + published), stamped) << published;
    }
    // A VO is never stamped, whatever its marks (nor is it in this VD client's feed).
    EXPECT_FALSE(std::filesystem::exists(store / "603/01/vo3-TZ.jpg"));
    EXPECT_TRUE(run.Received.contains("gateway/VD1.zip"));
}

}  // namespace quorrin::test
