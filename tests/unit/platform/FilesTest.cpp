/*
 * Tests the file functions that take Windows paths, with drive C mapped onto a fresh temporary
 * folder through QUORRIN_DRIVE_C. Each test lays out files by native path, then calls the
 * functions with Windows paths in other letter cases, so every call also goes through
 * case-insensitive name look-up. The checks cover existence, folder creation, copying, deleting,
 * wildcard listing and its order, clearing a tree, and reading bytes and sizes.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ScopedEnv.h"
#include "platform/Ansi.h"
#include "support/TempDir.h"

namespace quorrin {

namespace fs = std::filesystem;

namespace {

// Drive C is the temporary folder, so the tests use Windows paths as the program does.
class FilesTest : public ::testing::Test {
protected:
    // The variable is set in the body, after both members are built, so every Windows path in a
    // test lands in this test's own folder.
    FilesTest() { env.Set("QUORRIN_DRIVE_C", temp.Path().string()); }

    fs::path Native(const std::string& relative) const { return temp.Path() / relative; }

    test::TempDir temp;
    test::ScopedEnv env;
};

std::vector<std::string> Names(const std::vector<FolderEntry>& entries)
{
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries) names.push_back(entry.Name);
    return names;
}

}  // namespace

TEST_F(FilesTest, TellsFilesFromFoldersWhateverTheCase)
{
    temp.Write("Temp/Quorrin/feed.xml", "x");
    EXPECT_TRUE(FileExists("c:\\TEMP\\QUORRIN\\Feed.xml"));
    EXPECT_FALSE(FileExists("c:\\TEMP\\QUORRIN"));
    EXPECT_TRUE(DirectoryExists("\\temp\\quorrin"));
    EXPECT_FALSE(DirectoryExists("c:\\temp\\quorrin\\feed.xml"));
    EXPECT_FALSE(FileExists("c:\\temp\\missing.xml"));
}

TEST_F(FilesTest, CreatesOneLevelOrAllLevels)
{
    // CreateDir makes one level only and fails when the folder already exists. ForceDirectories
    // makes every missing level, succeeds when all levels exist, and fails when a file sits in the
    // way.
    EXPECT_FALSE(CreateDir("c:\\a\\b"));  // parent missing
    EXPECT_TRUE(CreateDir("c:\\a"));
    EXPECT_FALSE(CreateDir("c:\\A"));     // already there, under another case
    EXPECT_TRUE(CreateDir("c:\\A\\b"));
    EXPECT_TRUE(fs::is_directory(Native("a/b")));

    EXPECT_TRUE(ForceDirectories("c:\\A\\B\\c\\d"));
    EXPECT_TRUE(fs::is_directory(Native("a/b/c/d")));
    EXPECT_TRUE(ForceDirectories("c:\\a\\b"));
    temp.Write("file", "x");
    EXPECT_FALSE(ForceDirectories("c:\\file\\sub"));
}

TEST_F(FilesTest, CopiesRespectingFailIfExists)
{
    temp.Write("src.jpg", "new");
    temp.Write("dst.jpg", "old");
    // With fail-if-exists true, an existing target is left untouched; source and target are
    // matched whatever their case.
    EXPECT_FALSE(CopyFileTo("c:\\SRC.jpg", "c:\\DST.jpg", true));
    EXPECT_EQ(test::TempDir::Read(Native("dst.jpg")), "old");
    EXPECT_TRUE(CopyFileTo("c:\\SRC.jpg", "c:\\DST.jpg", false));
    EXPECT_EQ(test::TempDir::Read(Native("dst.jpg")), "new");
    EXPECT_TRUE(CopyFileTo("c:\\src.jpg", "c:\\Other.jpg", true));
    EXPECT_EQ(test::TempDir::Read(Native("Other.jpg")), "new");
    EXPECT_FALSE(CopyFileTo("c:\\missing.jpg", "c:\\x.jpg", false));
}

TEST_F(FilesTest, DeletesFilesWhateverTheirAttributesButNotFolders)
{
    temp.Write("readonly.txt", "x");
    // A read-only file is still deleted. A second delete of the same name fails, and so does a
    // delete aimed at a folder.
    chmod(Native("readonly.txt").c_str(), 0444);
    EXPECT_TRUE(DeleteFileAt("c:\\READONLY.txt"));
    EXPECT_FALSE(fs::exists(Native("readonly.txt")));
    EXPECT_FALSE(DeleteFileAt("c:\\readonly.txt"));
    fs::create_directory(Native("folder"));
    EXPECT_FALSE(DeleteFileAt("c:\\folder"));
    EXPECT_TRUE(fs::is_directory(Native("folder")));
}

TEST_F(FilesTest, ListsMatchingEntriesInNameOrder)
{
    temp.Write("out/b.csv", "12345");
    temp.Write("out/A.CSV", "1");
    temp.Write("out/c.txt", "");
    temp.Write("out/README", "");
    fs::create_directory(Native("out/sub.csv"));

    const auto csv = ListFolder("c:\\OUT\\*.csv");
    EXPECT_EQ(Names(csv), (std::vector<std::string>{"A.CSV", "b.csv", "sub.csv"}));
    EXPECT_EQ(csv[1].Size, 5);
    EXPECT_FALSE(csv[1].IsDirectory);
    EXPECT_EQ(csv[1].Attributes, 32u);
    EXPECT_TRUE(csv[2].IsDirectory);
    EXPECT_EQ(csv[2].Attributes, 16u);

    EXPECT_EQ(Names(ListFolder("c:\\out\\*.*")),
              (std::vector<std::string>{"A.CSV", "b.csv", "c.txt", "README", "sub.csv"}));
    // "?" stands for exactly one character, so "c.txt" and "sub.csv" fall out. A pattern without
    // wildcards finds its one name in any case, and a missing folder lists nothing.
    EXPECT_EQ(Names(ListFolder("c:\\out\\?.c*")), (std::vector<std::string>{"A.CSV", "b.csv"}));
    EXPECT_EQ(Names(ListFolder("c:\\out\\readme")), (std::vector<std::string>{"README"}));
    EXPECT_TRUE(ListFolder("c:\\missing\\*.*").empty());
}

TEST_F(FilesTest, ListsUnderscoreAfterLettersAsWindowsDoes)
{
    temp.Write("feeds/ab_1.csv", "");
    temp.Write("feeds/abc.csv", "");
    temp.Write("feeds/AB.csv", "");
    // The expected order matches comparing names in upper case, where "_" comes after the letters,
    // so "ab_1" follows "abc".
    EXPECT_EQ(Names(ListFolder("c:\\feeds\\*.csv")),
              (std::vector<std::string>{"AB.csv", "abc.csv", "ab_1.csv"}));
}

TEST_F(FilesTest, MatchesAccentedWildcardsAgainstUtf8Names)
{
    temp.Write("out/Étude.txt", "");
    temp.Write("out/etude.txt", "");
    // Ansi turns the pattern into a Windows-1252 byte. That byte must still match the UTF-8 "É" on
    // disk without regard to case, while the unaccented name does not match.
    EXPECT_EQ(Names(ListFolder("c:\\out\\" + Ansi("é") + "*")), (std::vector<std::string>{"Étude.txt"}));
}

TEST_F(FilesTest, ClearFolderDeletesEveryFileBelowAndKeepsTheFolders)
{
    temp.Write("work/a.csv", "x");
    temp.Write("work/photos/1.jpg", "x");
    temp.Write("work/photos/deep/2.jpg", "x");
    chmod(Native("work/photos/1.jpg").c_str(), 0444);
    fs::create_directories(Native("work/empty"));

    // Read-only files and files two levels down are deleted too, while every folder, even an empty
    // one, stays.
    ClearFolder("c:\\WORK");

    EXPECT_TRUE(fs::is_directory(Native("work/photos/deep")));
    EXPECT_TRUE(fs::is_directory(Native("work/empty")));
    for (const auto& entry : fs::recursive_directory_iterator(Native("work")))
        EXPECT_TRUE(entry.is_directory()) << entry.path();
}

TEST_F(FilesTest, ClearFolderNeverFollowsLinksOutOfTheFolder)
{
    temp.Write("elsewhere/keep.jpg", "x");
    temp.Write("work/a.csv", "x");
    fs::create_directory_symlink(Native("elsewhere"), Native("work/linked"));
    fs::create_symlink(Native("elsewhere/keep.jpg"), Native("work/keep-link.jpg"));

    // Links are removed as links: neither the linked folder's file nor the file a link points to
    // is touched.
    ClearFolder("c:\\work");

    EXPECT_TRUE(fs::exists(Native("elsewhere/keep.jpg")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Native("work/linked"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Native("work/keep-link.jpg"))));
    EXPECT_FALSE(fs::exists(Native("work/a.csv")));
}

TEST_F(FilesTest, ClearFolderOfAMissingFolderDoesNothing)
{
    EXPECT_NO_THROW(ClearFolder("c:\\missing"));
}

TEST_F(FilesTest, ReadsBytesAndSizes)
{
    // The bytes hold a NUL, a high byte and CR LF, so only a byte-exact read passes.
    const std::string bytes("a\0\xE9\r\n", 5);
    temp.Write("Data.bin", bytes);
    EXPECT_EQ(ReadFileBytes("c:\\data.BIN"), bytes);
    EXPECT_EQ(FileSizeAt("c:\\data.bin"), 5);
    // A missing file reads as empty, and a missing file or a folder has size -1.
    EXPECT_EQ(ReadFileBytes("c:\\missing.bin"), "");
    EXPECT_EQ(FileSizeAt("c:\\missing.bin"), -1);
    fs::create_directory(Native("folder"));
    EXPECT_EQ(FileSizeAt("c:\\folder"), -1);
}

}  // namespace quorrin
