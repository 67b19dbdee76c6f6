#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include "platform/Ansi.h"
#include "support/TempDir.h"

namespace quorrin {

namespace {

class IniFileTest : public ::testing::Test {
protected:
    IniFile Load(const std::string& text) const { return IniFile(temp.Write("Quorrin.ini", text).string()); }

    test::TempDir temp;
};

}  // namespace

TEST_F(IniFileTest, ReadsProfileStringsByWindowsRules)
{
    const IniFile ini = Load(
        "[Options]\r\n"
        "PathImages=c:\\projects\\krenna\\images\r\n"
        "Debug=\r\n"
        "[paruvendu]\r\n"
        "ServeurFTP=ftp.example.test\r\n"
        "TestFTPMarnoth=no\r\n"
        "Subject=NeoWebCar : fichier pour mise \xE0 jour\r\n"
        "Url=http://x/?a=b\n");
    struct Case {
        std::string section, key, expected;
    };
    const Case cases[] = {
        {"Options", "PathImages", "c:\\projects\\krenna\\images"},
        {"OPTIONS", "pathimages", "c:\\projects\\krenna\\images"},  // names match whatever the case
        {"Options", "Debug", ""},                                   // present but empty: not the default
        {"PARUVENDU", "ServeurFTP", "ftp.example.test"},
        {"ParuVendu", "TestFTPMarnoth", "no"},
        {"paruvendu", "Subject", "NeoWebCar : fichier pour mise \xE0 jour"},  // bytes kept
        {"paruvendu", "Url", "http://x/?a=b"},                     // only the first "=" separates
        {"Options", "Missing", "default"},
        {"Missing", "PathImages", "default"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
}

TEST_F(IniFileTest, MissingFileGivesEveryDefault)
{
    const IniFile ini((temp.Path() / "none.ini").string());
    EXPECT_EQ(ini.ReadString("Options", "Debug", "1"), "1");
}

TEST_F(IniFileTest, FindsTheFileWithoutRegardToCase)
{
    temp.Write("QUORRIN.INI", "[A]\nk=v\n");
    const IniFile ini((temp.Path() / "Quorrin.ini").string());
    EXPECT_EQ(ini.ReadString("a", "K", ""), "v");
}

TEST_F(IniFileTest, CutsValuesAt2047Characters)
{
    const IniFile ini = Load("[A]\nlong=" + std::string(3000, 'x') + "\nexact=" + std::string(2047, 'y') + "\n");
    EXPECT_EQ(ini.ReadString("A", "long", ""), std::string(2047, 'x'));
    EXPECT_EQ(ini.ReadString("A", "exact", ""), std::string(2047, 'y'));
}

// The Windows profile reader's quirks we follow: blanks around names and values are dropped,
// one pair of matching quotes around a value is removed, ";" starts a comment line, a line
// without "=" is a key with an empty value, the first of equal sections or keys wins, lines
// before the first section belong to none, and a UTF-8 byte order mark is skipped.
TEST_F(IniFileTest, FollowsTheWindowsProfileQuirks)
{
    const IniFile ini = Load(
        "\xEF\xBB\xBF"
        "orphan=1\n"
        "[ Marnoth ]\n"
        "  User  =  photos  \n"
        "Quoted=\"  spaced  \"\n"
        "Single='x'\n"
        "Unmatched=\"x\n"
        "Inner=a \"b\" c\n"
        ";PassWord=secret\n"
        "NoEquals\n"
        "User=second\n"
        "[MARNOTH]\n"
        "PathFTP=ignored\n");
    struct Case {
        std::string key, expected;
    };
    const Case cases[] = {
        {"User", "photos"},
        {"Quoted", "  spaced  "},
        {"Single", "x"},
        {"Unmatched", "\"x"},
        {"Inner", "a \"b\" c"},
        {"PassWord", "default"},
        {";PassWord", "default"},
        {"NoEquals", ""},
        {"PathFTP", "default"},
    };
    for (const Case& c : cases) EXPECT_EQ(ini.ReadString("Marnoth", c.key, "default"), c.expected) << c.key;
    EXPECT_EQ(ini.ReadString("", "orphan", "default"), "default");
}

TEST_F(IniFileTest, MatchesAccentedNamesInWindows1252Case)
{
    const IniFile ini = Load(Ansi("[Société]\nClé=v\n"));
    EXPECT_EQ(ini.ReadString(Ansi("SOCIÉTÉ"), Ansi("CLÉ"), ""), "v");
}

}  // namespace quorrin
