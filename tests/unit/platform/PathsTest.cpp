/*
 * Tests the mapping of Windows paths onto native ones. Drive letters go through QUORRIN_DRIVE_
 * variables or a default under the user's data folder. Each existing component is then looked up
 * in any case, with a set order among case variants. The tests also cover Delphi-style splitting
 * of a path into folder and name.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ScopedEnv.h"
#include "platform/Ansi.h"
#include "support/TempDir.h"

namespace quorrin {

namespace {

class PathsTest : public ::testing::Test {
protected:
    // Drive C is this test's folder and D a fixed folder with a trailing slash. E has no variable,
    // so it falls back to the default under HOME.
    PathsTest()
    {
        env.Set("QUORRIN_DRIVE_C", drive());
        env.Set("QUORRIN_DRIVE_D", "/mnt/d/");
        env.Unset("QUORRIN_DRIVE_E");
        env.Unset("XDG_DATA_HOME");
        env.Set("HOME", "/home/dealer");
    }

    std::string drive() const { return temp.Path().string(); }

    std::string Make(const std::string& relative) const
    {
        std::filesystem::create_directories(temp.Path() / relative);
        return (temp.Path() / relative).string();
    }

    test::TempDir temp;
    test::ScopedEnv env;
};

}  // namespace

TEST_F(PathsTest, MapsWindowsPathsOntoDriveFolders)
{
    struct Case {
        std::string windows, native;
    };
    // A drive without a backslash still starts at the drive root, and backslashes become slashes.
    // A path that already starts natively keeps its prefix, and empty text maps to empty.
    const Case cases[] = {
        {"c:\\projects\\krenna\\data", drive() + "/projects/krenna/data"},
        {"C:\\TEMP\\Quorrin\\", drive() + "/TEMP/Quorrin/"},
        {"c:", drive()},
        {"c:relative\\x", drive() + "/relative/x"},
        {"\\TEMP\\Tessilon.log", drive() + "/TEMP/Tessilon.log"},  // no drive: drive C
        {"d:\\Photos\\a.jpg", "/mnt/d/Photos/a.jpg"},                // trailing "/" of the folder dropped
        {"e:\\x", "/home/dealer/.local/share/quorrin/drive_e/x"},   // no variable: user's data folder
        {"/srv/quorrin/win\\TEMP\\Quorrin", "/srv/quorrin/win/TEMP/Quorrin"},  // Windir given natively
        {"work\\feed.xml", "work/feed.xml"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ToNativePath(c.windows), c.native) << c.windows;
}

TEST_F(PathsTest, DefaultDriveFolderFollowsTheUsersDataFolder)
{
    env.Set("XDG_DATA_HOME", "/data/dealer");
    // With XDG_DATA_HOME set, the default drive folder sits under it instead of under HOME.
    EXPECT_EQ(ToNativePath("E:\\x"), "/data/dealer/quorrin/drive_e/x");
}

TEST_F(PathsTest, FindsExistingComponentsWithoutRegardToCase)
{
    Make("projects/krenna/data/Quorrin");
    temp.Write("projects/krenna/data/Quorrin/ExpDatasLArgus.xml", "<document/>");
    // Every component, the file name included, is matched in any case, and the answer spells each
    // one as it is on disk.
    EXPECT_EQ(ResolvePath("c:\\Projects\\KRENNA\\data\\quorrin\\ExpDatasLArgus.xml"),
              drive() + "/projects/krenna/data/Quorrin/ExpDatasLArgus.xml");
    EXPECT_EQ(ResolvePath("c:\\projects\\krenna\\data\\Quorrin\\ExpDatasLARGUS.xml"),
              drive() + "/projects/krenna/data/Quorrin/ExpDatasLArgus.xml");
}

TEST_F(PathsTest, NewComponentsKeepTheirCase)
{
    Make("temp");
    // "temp" exists and gives its spelling; the components below it do not exist and keep the case
    // given.
    EXPECT_EQ(ResolvePath("c:\\TEMP\\Quorrin\\Feed.XML"), drive() + "/temp/Quorrin/Feed.XML");
}

TEST_F(PathsTest, PrefersTheExactNameThenTheFirstCaseVariantInByteOrder)
{
    Make("Data");
    Make("data");
    Make("DATA");
    // An exact match wins; "dAtA" has none, so the first variant in byte order, "DATA", is taken.
    EXPECT_EQ(ResolvePath("c:\\data"), drive() + "/data");
    EXPECT_EQ(ResolvePath("c:\\Data"), drive() + "/Data");
    EXPECT_EQ(ResolvePath("c:\\dAtA"), drive() + "/DATA");
}

// Names in a folder found under another case are answered from that folder while it exists;
// once it is gone, the folder is looked up again.
TEST_F(PathsTest, FollowsAFolderFoundUnderAnotherCaseUntilItIsGone)
{
    Make("win/TEMP/AS24");
    temp.Write("win/TEMP/AS24/a_1.jpg", "x");
    EXPECT_EQ(ResolvePath("c:\\win\\Temp\\AS24\\b_1.jpg"), drive() + "/win/TEMP/AS24/b_1.jpg");
    EXPECT_EQ(ResolvePath("c:\\win\\Temp\\AS24\\A_1.JPG"), drive() + "/win/TEMP/AS24/a_1.jpg");

    std::filesystem::remove_all(temp.Path() / "win/TEMP");
    Make("win/temp/as24");
    // After the folder is replaced by one spelled otherwise, the new spelling is found. Once
    // nothing is left, the path keeps the spelling given.
    EXPECT_EQ(ResolvePath("c:\\win\\Temp\\AS24\\b_1.jpg"), drive() + "/win/temp/as24/b_1.jpg");
    std::filesystem::remove_all(temp.Path() / "win/temp");
    EXPECT_EQ(ResolvePath("c:\\win\\Temp\\AS24\\b_1.jpg"), drive() + "/win/Temp/AS24/b_1.jpg");
}

TEST_F(PathsTest, ResolvesNativeWindowsFolderWithWindowsSubPath)
{
    const std::string windir = Make("srv/Win");
    Make("srv/Win/temp/quorrin");
    // The native prefix is kept, and only the Windows tail is matched without regard to case.
    EXPECT_EQ(ResolvePath(windir + "\\TEMP\\Quorrin"), windir + "/temp/quorrin");
}

TEST_F(PathsTest, MatchesWindows1252NamesAgainstUtf8FileNames)
{
    Make("Société");
    // Ansi gives Windows-1252 bytes, which are matched in any case against the UTF-8 name on disk.
    EXPECT_EQ(ResolvePath("c:\\" + Ansi("SOCIÉTÉ") + "\\x"), drive() + "/Société/x");
    // A name the program creates is written in UTF-8.
    EXPECT_EQ(ResolvePath("c:\\" + Ansi("Démo")), drive() + "/Démo");
}

TEST(Paths, SplitsLikeDelphi)
{
    struct Case {
        std::string path, dir, name;
    };
    // Both "/" and "\" separate. The folder keeps its separator only at a root such as "c:\" or
    // "\", and a trailing separator leaves an empty name.
    const Case cases[] = {
        {"c:\\TEMP\\Quorrin\\feed.xml", "c:\\TEMP\\Quorrin", "feed.xml"},
        {"c:\\feed.xml", "c:\\", "feed.xml"},
        {"c:feed.xml", "c:", "feed.xml"},
        {"\\feed.xml", "\\", "feed.xml"},
        {"/srv/win/feed.xml", "/srv/win", "feed.xml"},
        {"/srv/win\\TEMP\\x.log", "/srv/win\\TEMP", "x.log"},
        {"feed.xml", "", "feed.xml"},
        {"c:\\TEMP\\", "c:\\TEMP", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFileDir(c.path), c.dir) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    }
}

}  // namespace quorrin
