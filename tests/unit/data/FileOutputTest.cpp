#include "data/FeedFileOutput.h"
#include "data/TextFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/Error.h"
#include "support/TempDir.h"

namespace quorrin {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::TempDir;

std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteAnsiStringToFile, WritesTheBytesUnchangedAndCreatesMissingFolders)
{
    TempDir dir;
    const std::string bytes = "R\xE9" "f;Prix\r\n\0x;\n"s;
    const fs::path file = dir.Path() / "a" / "b" / "feed.csv";
    WriteAnsiStringToFile(bytes, file.string());
    EXPECT_EQ(TempDir::Read(file), bytes);
    EXPECT_EQ(NamesIn(file.parent_path()), std::vector<std::string>{"feed.csv"});
}

TEST(WriteAnsiStringToFile, ReplacesAnExistingFileEvenByAnEmptyText)
{
    TempDir dir;
    const fs::path file = dir.Write("feed.csv", "old content");
    WriteAnsiStringToFile("", file.string());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(WriteAnsiStringToFile, ResolvesWindowsPathsOnTheirDrive)
{
    TempDir dir;
    setenv("QUORRIN_DRIVE_C", dir.Path().c_str(), 1);
    dir.Write("WINDOWS/TEMP/Quorrin/keep.txt", "");
    WriteAnsiStringToFile("x", "c:\\windows\\Temp\\QUORRIN\\AxeCibles.csv");
    unsetenv("QUORRIN_DRIVE_C");
    EXPECT_EQ(TempDir::Read(dir.Path() / "WINDOWS/TEMP/Quorrin/AxeCibles.csv"), "x");
}

// A feed that cannot be written must stop the export instead of letting it deliver a missing or
// short file.
TEST(WriteAnsiStringToFile, RaisesAndLeavesNoPartialFileWhenTheFileCannotBeWritten)
{
    TempDir dir;
    const fs::path notAFolder = dir.Write("plain.txt", "a file, not a folder");
    const fs::path inside = notAFolder / "sub" / "feed.csv";
    try {
        WriteAnsiStringToFile("text", inside.string());
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + inside.string() + " Not a directory");
    }
    EXPECT_EQ(TempDir::Read(notAFolder), "a file, not a folder");

    const fs::path folderInTheWay = dir.Path() / "feed.csv";
    fs::create_directory(folderInTheWay);
    try {
        WriteAnsiStringToFile("text", folderInTheWay.string());
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + folderInTheWay.string() + " Is a directory");
    }
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"feed.csv", "plain.txt"}));
    EXPECT_TRUE(fs::is_empty(folderInTheWay));
}

TEST(FileSizeOf, GivesTheSizeOfTheFirstMatchOrMinusOne)
{
    TempDir dir;
    dir.Write("empty.jpg", "");
    dir.Write("photo.jpg", "12345");
    dir.Write("b.png", "123");
    dir.Write("c.png", "1");
    const std::pair<std::string, int64_t> cases[] = {
        {"missing.jpg", -1}, {"empty.jpg", 0}, {"photo.jpg", 5}, {"PHOTO.JPG", 5},
        {"*.png", 3},        {"missing/x.jpg", -1},
    };
    for (const auto& [name, size] : cases) EXPECT_EQ(FileSizeOf((dir.Path() / name).string()), size) << name;
}

TEST(WriteTextToFile, ReplacesTheFileWithTheTextAndRaisesWhenTheFolderIsMissing)
{
    TempDir dir;
    const fs::path file = dir.Write("goMagick.bat", "a much longer previous content");
    WriteTextToFile(file.string(), "convert a b");
    EXPECT_EQ(TempDir::Read(file), "convert a b");
    EXPECT_THROW(WriteTextToFile((dir.Path() / "missing" / "x.bat").string(), "x"), Error);
    EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

TEST(AppendLineToFile, CreatesTheFileThenAppendsLinesEndedByCrLf)
{
    TempDir dir;
    const fs::path file = dir.Path() / "C100.csv";
    AppendLineToFile(file.string(), "\"Sorbane\";\"1\"");
    AppendLineToFile(file.string(), "");
    AppendLineToFile(file.string(), "\"Sorbane\";\"2\"");
    EXPECT_EQ(TempDir::Read(file), "\"Sorbane\";\"1\"\r\n\r\n\"Sorbane\";\"2\"\r\n");
    EXPECT_THROW(AppendLineToFile((dir.Path() / "missing" / ".csv").string(), "x"), Error);
}

}  // namespace
}  // namespace quorrin
