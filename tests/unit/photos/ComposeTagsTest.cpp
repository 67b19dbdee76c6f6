#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ComposeTagsFixture.h"

namespace quorrin::test {
namespace {

namespace fs = std::filesystem;

size_t LineCount(const std::string& batch)
{
    size_t lines = 0;
    for (size_t at = batch.find("\r\n"); at != std::string::npos; at = batch.find("\r\n", at + 2)) ++lines;
    return lines;
}

TEST_F(ComposeTagsFixture, LogoWatermarkAndPriceRunInTheirOrderAndTheStampReachesTheServer)
{
    const std::string stamped = Stamp("Z", "abc", "15");

    EXPECT_EQ(stamped, "123/45/6789-TZAT.jpg");
    EXPECT_EQ(Batch(),
              "convert " + Source() + " ( " + Program("tz.png") + " ) -geometry +5+5 -composite " +
                  BatchPath("step1.jpg") + "\r\n" +
              "convert " + BatchPath("step1.jpg") + " ( " + Program("abc.png") +
                  " ) -alpha on -compose dissolve -define compose:args=20 -gravity Center -composite " +
                  BatchPath("step2.jpg") + "\r\n" +
              "convert " + BatchPath("step2.jpg") + " ( " + Program("abc-a.png") +
                  " ) -gravity Center -composite " + BatchPath("step3.jpg") + "\r\n" +
              "convert -size 100x60 -gravity center -background white -font Tahoma-Bold -pointsize 60"
                  " -fill red -transparent white caption:\"-15\" " + BatchPath("step1.png") + "\r\n" +
              "convert " + Program("remise.png") + " ( " + BatchPath("step1.png") +
                  " ) -geometry +30+10 -composite " + BatchPath("step2.png") + "\r\n" +
              "convert " + BatchPath("step3.jpg") + " ( " + BatchPath("step2.png") +
                  " ) -geometry +60+160 -composite " + BatchPath("step4.jpg") + "\r\n");

    const std::string result = TempDir::Read(Local("123/45/6789-TZAT.jpg"));
    const JpegDimensions size = JpegSizeOfBytes(result);
    EXPECT_EQ(size.Width, 320);
    EXPECT_EQ(size.Height, 240);
    EXPECT_NE(result, TempDir::Read(Local(Photo)));
    EXPECT_EQ(result, TempDir::Read(WorkFile("step4.jpg")));
    EXPECT_EQ(TempDir::Read(Remote("123/45/6789-TZAT.jpg")), result);
    EXPECT_EQ(form.Label2, Source("123/45/6789-TZAT.jpg") + " - on transfer");
    EXPECT_TRUE(JournalTexts().empty());
    // The font map the tool read is the one of the source tree, byte for byte.
    EXPECT_EQ(TempDir::Read(WorkFile("type.xml")),
              TempDir::Read(fs::path(QUORRIN_SOURCE_DIR) / "src" / "photos" / "type.xml"));
}

// Which steps one call takes, and the file that becomes the stamp.
struct StepCase {
    const char* title;
    const char* logo;
    const char* overlay;
    const char* price;
    const char* stampedName;
    size_t batchLines;
    std::vector<std::string> programImages;  // the images beside the program the batch names
    const char* resultFile;                  // working file that becomes the stamp; "" the photo
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.title; }

class ComposeTagsSteps : public ComposeTagsFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ComposeTagsSteps, StampNamedByItsLettersIsTheLastStepsFile)
{
    const StepCase& c = GetParam();

    EXPECT_EQ(Stamp(c.logo, c.overlay, c.price), c.stampedName);

    const std::string batch = Batch();
    EXPECT_EQ(LineCount(batch), c.batchLines) << batch;
    for (const std::string image : {"tz.png", "remise.png", "abc.png", "abc-a.png"}) {
        const bool named = std::find(c.programImages.begin(), c.programImages.end(), image) != c.programImages.end();
        EXPECT_EQ(batch.find(Program(image)) != std::string::npos, named) << image;
    }
    const std::string stamp = TempDir::Read(Local(c.stampedName));
    const std::string expected = *c.resultFile ? TempDir::Read(WorkFile(c.resultFile)) : TempDir::Read(Local(Photo));
    EXPECT_EQ(stamp, expected);
    EXPECT_EQ(TempDir::Read(Remote(c.stampedName)), stamp);
    EXPECT_TRUE(fs::exists(Local(Photo)));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ComposeTagsSteps,
    ::testing::Values(
        StepCase{"logo only", "Z", "", "", "123/45/6789-TZ.jpg", 1, {"tz.png"}, "step1.jpg"},
        StepCase{"watermark abc only", "", "abc", "", "123/45/6789-A.jpg", 2, {"abc.png", "abc-a.png"},
                 "step3.jpg"},
        StepCase{"price only", "", "", "25", "123/45/6789-T.jpg", 3, {"remise.png"}, "step4.jpg"},
        StepCase{"price below ten is no price", "Z", "", "5", "123/45/6789-TZ.jpg", 1, {"tz.png"}, "step1.jpg"},
        StepCase{"no step: the photo itself", "", "", "9", "123/45/6789-.jpg", 0, {}, ""}));

TEST_F(ComposeTagsFixture, AllInTheSiteListStampsEverySite)
{
    form.SiteListExport = ";all;";
    EXPECT_EQ(Stamp("Z", "", "", Photo, "Elsewhere"), "123/45/6789-TZ.jpg");
    EXPECT_TRUE(fs::exists(Local("123/45/6789-TZ.jpg")));
}

TEST_F(ComposeTagsFixture, TagIsPlacedFromThePhotosFrameSize)
{
    const struct {
        const char* photo;
        const char* size;
        std::vector<std::string> options;
        const char* geometry;
    } cases[] = {
        {"123/45/narrow-1.jpg", "150x100", {}, " -geometry +-25+20 -composite "},
        {"123/45/odd-1.jpg", "151x79", {}, " -geometry +-24+-1 -composite "},
        // A progressive JPEG has no baseline or extended frame: 0 x 0.
        {"123/45/progressive-1.jpg", "320x240", {"-interlace", "JPEG"}, " -geometry +-100+-80 -composite "},
    };
    for (const auto& c : cases) {
        MakePhoto(c.photo, c.size, c.options);
        const std::string stamped = Stamp("", "", "30", c.photo);
        const std::string batch = Batch();
        const size_t lastLine = batch.rfind("convert ");
        EXPECT_NE(batch.find(c.geometry, lastLine), std::string::npos) << c.photo << "\n" << batch;
        EXPECT_TRUE(fs::exists(Local(stamped))) << stamped;
    }
}

TEST_F(ComposeTagsFixture, PhotoNamesWithShellCharactersAreOnlyNames)
{
    const std::vector<std::string> names{
        "123/45/a b-1.jpg",
        "123/45/it's \"quoted\"-1.jpg",
        "123/45/x;touch pwned-1.jpg",
        "123/45/$(touch pwned) `touch pwned`-1.jpg",
    };
    for (const std::string& name : names) {
        MakePhoto(name, "200x150");
        const std::string stamped = Stamp("Z", "", "20", name);
        EXPECT_EQ(stamped, name.substr(0, name.find('-') + 1) + "TZT.jpg");
        const JpegDimensions size = JpegSizeOfBytes(TempDir::Read(Local(stamped)));
        EXPECT_EQ(size.Width, 200) << name;
        EXPECT_EQ(size.Height, 150) << name;
        EXPECT_NE(Batch().find(Source(name)), std::string::npos) << name;
        EXPECT_EQ(TempDir::Read(Remote(stamped)), TempDir::Read(Local(stamped))) << name;
    }
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(WorkFile("pwned")));
    EXPECT_FALSE(fs::exists(Local("123/45/pwned")));
}

// The stamp on the server and in the store is replaced when its content changes, even when its
// size stays the same, and left alone when nothing changed.
TEST_F(ComposeTagsFixture, StampIsReplacedWhenItsContentChanges)
{
    const std::string stampedName = Stamp("Z", "", "15");
    const fs::path local = Local(stampedName);
    const std::string fresh = TempDir::Read(local);
    const auto earlier = fs::last_write_time(local) - std::chrono::minutes(1);

    // An older stamp of the same byte size, on both sides.
    const std::string older(fresh.size(), '\x55');
    temp.Write("images/" + stampedName, older);
    PutRemote(stampedName, older);
    fs::last_write_time(local, earlier);
    EXPECT_EQ(Stamp("Z", "", "15"), stampedName);
    EXPECT_EQ(TempDir::Read(local), fresh);
    EXPECT_EQ(TempDir::Read(Remote(stampedName)), fresh);

    // The same stamp again: nothing is sent.
    const size_t sent = server.Commands("STOR").size();
    fs::last_write_time(local, earlier);
    EXPECT_EQ(Stamp("Z", "", "15"), stampedName);
    EXPECT_EQ(server.Commands("STOR").size(), sent);
    EXPECT_EQ(TempDir::Read(local), fresh);
}

}  // namespace
}  // namespace quorrin::test
