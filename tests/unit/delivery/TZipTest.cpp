#include "delivery/TZip.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "delivery/ZipException.h"
#include "support/TempDir.h"

namespace quorrin {
namespace {

using test::TempDir;
using ::testing::ElementsAre;

class RecordingView : public FormView {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ProgressOpened() override { ++opened; }
    void ProgressFileBegins(const std::string& fileName) override { files.push_back(fileName); }
    void ProgressAdvanced(int position, int maximum) override
    {
        lastPosition = position;
        lastMaximum = maximum;
    }
    bool ProgressCancelRequested() override { return cancel; }
    void ProgressClosed() override { ++closed; }

    std::vector<std::string> messages;
    std::vector<std::string> files;
    int opened = 0;
    int closed = 0;
    int lastPosition = -1;
    int lastMaximum = 0;
    bool cancel = false;
};

struct CommandResult {
    int status;
    std::string output;
};

CommandResult Shell(const std::string& command)
{
    CommandResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), read);
    result.status = pclose(pipe);
    return result;
}

// The program's own Windows paths: drive C is a folder of the test, the temporary folder too.
class TZipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drive = dir.Path() / "drive_c";
        std::filesystem::create_directories(drive / "WINDOWS/TEMP/Quorrin");
        std::filesystem::create_directories(dir.Path() / "tmp");
        setenv("QUORRIN_DRIVE_C", drive.c_str(), 1);
        setenv("TMPDIR", (dir.Path() / "tmp").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("QUORRIN_DRIVE_C");
        unsetenv("TMPDIR");
    }

    std::string Native(const std::string& relative) const { return (drive / relative).string(); }

    TempDir dir;
    std::filesystem::path drive;
    RecordingView view;
    const std::string work = "c:\\windows\\temp\\quorrin";
};

const std::string kEmptyArchive = std::string("PK\x05\x06", 4) + std::string(18, '\0');

TEST_F(TZipTest, ANewArchiveNameCreatesTheEmptyArchiveAtOnce)
{
    TZip zip(&view);
    zip.SetArchiveFileName(work + "\\feed.zip");
    EXPECT_EQ(TempDir::Read(Native("WINDOWS/TEMP/Quorrin/feed.zip")), kEmptyArchive);
    EXPECT_TRUE(zip.Entries().empty());
}

TEST_F(TZipTest, FeedAndAFolderOfPhotosGoInUnderTheirFileNames)
{
    dir.Write("drive_c/WINDOWS/TEMP/Quorrin/feed.csv", "ref;price\r\nA1;1000\r\n");
    dir.Write("drive_c/photos/AS24/1234-1.jpg", std::string(50000, '\xff'));
    dir.Write("drive_c/photos/AS24/1234-2.JPG", "second photo");
    dir.Write("drive_c/photos/AS24/nodot", "no extension");
    std::filesystem::create_directories(drive / "photos/AS24/subfolder");

    TZip zip(&view);
    zip.SetArchiveFileName(work + "\\as24.zip");
    zip.FileSpecs.push_back(work + "\\feed.csv");
    zip.FileSpecs.push_back("c:\\Photos\\as24\\*.*");
    EXPECT_EQ(zip.Add(), 4);

    const std::string archive = Native("WINDOWS/TEMP/Quorrin/as24.zip");
    EXPECT_EQ(Shell("unzip -tq " + archive).status, 0);
    EXPECT_EQ(Shell("unzip -Z1 " + archive).output, "feed.csv\n1234-1.jpg\n1234-2.JPG\nnodot\n");
    EXPECT_EQ(Shell("unzip -p " + archive + " feed.csv").output, "ref;price\r\nA1;1000\r\n");
    EXPECT_EQ(Shell("unzip -p " + archive + " 1234-1.jpg").output, std::string(50000, '\xff'));
    EXPECT_EQ(zip.Entries().size(), 4u);
    EXPECT_EQ(zip.Entries()[0].FileName, "feed.csv");
    EXPECT_EQ(zip.Entries()[1].Size, 50000u);
    EXPECT_TRUE(zip.FileSpecs.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "tmp"));  // no backup copy left
}

TEST_F(TZipTest, AnArchiveInTheFolderItPacksDoesNotGoIntoItself)
{
    dir.Write("drive_c/WINDOWS/TEMP/Quorrin/feed.csv", "feed");
    TZip zip(&view);
    zip.SetArchiveFileName(work + "\\feed.zip");
    zip.FileSpecs.push_back(work + "\\*.*");
    EXPECT_EQ(zip.Add(), 1);
    EXPECT_EQ(Shell("unzip -Z1 " + Native("WINDOWS/TEMP/Quorrin/feed.zip")).output, "feed.csv\n");
}

// Entries larger than what the output holds in memory have their headers rewritten on disk; a
// link to the archive names the archive; permissions go into the archive as the files have them.
TEST_F(TZipTest, LargeEntriesLinksToTheArchiveAndPermissions)
{
    std::string noise(3 << 20, '\0');
    uint32_t state = 12345;
    for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    dir.Write("drive_c/pack/big.bin", noise);
    const auto readOnly = dir.Write("drive_c/pack/small.txt", "small");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    std::filesystem::create_symlink(Native("WINDOWS/TEMP/Quorrin/pack.zip"), drive / "pack/link.zip");

    TZip zip(&view);
    zip.SetArchiveFileName(work + "\\pack.zip");
    zip.FileSpecs.push_back("c:\\pack\\*.*");
    EXPECT_EQ(zip.Add(), 2);

    const std::string archive = Native("WINDOWS/TEMP/Quorrin/pack.zip");
    EXPECT_EQ(Shell("unzip -tq " + archive).status, 0);
    EXPECT_EQ(Shell("unzip -Z1 " + archive).output, "big.bin\nsmall.txt\n");
    EXPECT_EQ(Shell("unzip -p " + archive + " big.bin").output, noise);
    EXPECT_EQ(Shell("unzip -Z " + archive + " small.txt").output.substr(0, 10), "-r--r-----");
}

TEST_F(TZipTest, AddingToAnArchiveKeepsItsEntriesAndReplacesSameNames)
{
    dir.Write("drive_c/a.txt", "first");
    dir.Write("drive_c/b.txt", "b");
    TZip zip(&view);
    zip.SetArchiveFileName("c:\\x.zip");
    zip.FileSpecs = {"c:\\a.txt", "c:\\b.txt"};
    EXPECT_EQ(zip.Add(), 2);
    dir.Write("drive_c/a.txt", "second");
    zip.FileSpecs = {"c:\\a.txt"};
    EXPECT_EQ(zip.Add(), 1);

    TZip reopened;
    reopened.SetArchiveFileName("c:\\X.ZIP");
    ASSERT_EQ(reopened.Entries().size(), 2u);
    EXPECT_EQ(Shell("unzip -p " + Native("x.zip") + " a.txt").output, "second");
}

TEST_F(TZipTest, ProgressWindowFollowsTheFilesAndClosesAtTheEnd)
{
    dir.Write("drive_c/in/a.txt", std::string(300000, 'a'));
    dir.Write("drive_c/in/b.txt", std::string(300000, 'b'));
    TZip zip(&view);
    zip.SetArchiveFileName("c:\\p.zip");
    zip.FileSpecs = {"c:\\in\\*.*"};
    EXPECT_EQ(zip.Add(), 2);
    EXPECT_EQ(view.opened, 1);
    EXPECT_EQ(view.closed, 1);
    EXPECT_THAT(view.files, ElementsAre("a.txt", "b.txt"));
    EXPECT_EQ(view.lastPosition, 65535);
    EXPECT_EQ(view.lastMaximum, 65535);

    RecordingView quiet;
    TZip silent(&quiet);
    silent.ShowProgressDialog = false;
    silent.SetArchiveFileName("c:\\q.zip");
    silent.FileSpecs = {"c:\\in\\a.txt"};
    EXPECT_EQ(silent.Add(), 1);
    EXPECT_EQ(quiet.opened, 0);
    EXPECT_TRUE(quiet.files.empty());
}

TEST_F(TZipTest, CancelLeavesTheArchiveAsItWas)
{
    dir.Write("drive_c/in/a.txt", std::string(300000, 'a'));
    TZip zip(&view);
    zip.SetArchiveFileName("c:\\c.zip");
    zip.FileSpecs = {"c:\\in\\a.txt"};
    view.cancel = true;
    EXPECT_EQ(zip.Add(), 0);
    EXPECT_EQ(TempDir::Read(Native("c.zip")), kEmptyArchive);
    EXPECT_EQ(view.closed, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "tmp"));
}

TEST_F(TZipTest, AddWithoutArchiveOrFilesTellsTheOperatorAndChangesNothing)
{
    TZip zip(&view);
    zip.FileSpecs = {"c:\\a.txt"};
    EXPECT_EQ(zip.Add(), 0);

    zip.SetArchiveFileName("c:\\e.zip");
    zip.FileSpecs.clear();
    EXPECT_EQ(zip.Add(), 0);
    zip.FileSpecs = {"c:\\missing.txt", "c:\\nothere\\*.*"};
    EXPECT_EQ(zip.Add(), 0);

    EXPECT_THAT(view.messages,
                ElementsAre("A Zip file must be openned or created before\nAdding, Deleting or Extracting files.",
                            "No files have been selected."));
    EXPECT_EQ(TempDir::Read(Native("e.zip")), kEmptyArchive);
}

// The last disk of a spanned archive holds only the end record; it opens, but nothing is added.
TEST_F(TZipTest, AddToAMultipleDiskArchiveTellsTheOperatorAndChangesNothing)
{
    const std::string lastDisk = std::string("PK\x05\x06\x01\x00\x01\x00", 8) + std::string(14, '\0');
    dir.Write("drive_c/spanned.zip", lastDisk);
    dir.Write("drive_c/a.txt", "a");
    TZip zip(&view);
    zip.SetArchiveFileName("c:\\spanned.zip");
    EXPECT_TRUE(zip.Entries().empty());

    zip.FileSpecs = {"c:\\a.txt"};
    EXPECT_EQ(zip.Add(), 0);
    EXPECT_THAT(view.messages, ElementsAre("Cannot Add, Delete or Extract from a multiple disk Zip file...\n"
                                           "Merge this Zip file onto the hard disk before retrying."));
    EXPECT_EQ(TempDir::Read(Native("spanned.zip")), lastDisk);
}

TEST_F(TZipTest, ArchivesThatCannotBeCreatedOrReadFailWithTheirMessages)
{
    const std::string garbage = Native("garbage.zip");
    dir.Write("drive_c/garbage.zip", "this is no archive at all, not even close to one");
    dir.Write("drive_c/src.txt", "x");
    ASSERT_EQ(Shell("cd " + drive.string() + " && zip -q damaged.zip src.txt").status, 0);
    std::string damaged = TempDir::Read(drive / "damaged.zip");
    damaged.replace(damaged.find("PK\x01\x02"), 4, "XXXX");
    dir.Write("drive_c/damaged.zip", damaged);
    setenv("QUORRIN_DRIVE_Q", (dir.Path() / "no-such-drive").c_str(), 1);

    struct Case {
        std::string path, message;
    };
    for (const Case& c : {Case{"c:\\missing\\feed.zip", "Unable to create \n\"c:\\missing\\feed.zip\""},
                          Case{"q:\\feed.zip", "Unable to access the selected drive!"},
                          Case{"c:\\garbage.zip", "\"c:\\garbage.zip\"\nis not a valid Zip file."},
                          Case{"c:\\damaged.zip", "Error reading CentralFileHeader."}}) {
        TZip zip(&view);
        try {
            zip.SetArchiveFileName(c.path);
            ADD_FAILURE() << c.path << " was accepted";
        } catch (const ZipException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_TRUE(zip.Entries().empty());
    }
    unsetenv("QUORRIN_DRIVE_Q");
}

}  // namespace
}  // namespace quorrin
