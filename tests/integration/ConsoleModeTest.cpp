#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/FtpServer.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace quorrin::test {
namespace {

const std::string kStamp = "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d";
const std::string kSyntaxLine = "Syntax : Quorrin \"option\"\n";

// The built program copied into a folder of its own, so that the test decides whether a
// Quorrin.ini lies beside it; Windir and drive C are folders of the test.
class ConsoleModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(temp.Path() / "app");
        std::filesystem::copy_file(QUORRIN_EXE, Program());
    }

    std::string Program() const { return (temp.Path() / "app" / "quorrin").string(); }
    std::filesystem::path Windir() const { return temp.Path() / "win"; }
    std::filesystem::path Journal(const std::string& partner) const
    {
        return Windir() / "TEMP" / ("Tessilon" + partner + ".log");
    }
    void WriteIni(const std::string& text) const { temp.Write("app/Quorrin.ini", text); }

    ProgramResult Run(const std::vector<std::string>& arguments,
                      const std::string& windir = "") const
    {
        return RunProgram(Program(), arguments,
                          {{"DISPLAY", std::nullopt},
                           {"WAYLAND_DISPLAY", std::nullopt},
                           {"QT_QPA_PLATFORM", std::nullopt},
                           {"LC_ALL", "C"},
                           {"HOME", (temp.Path() / "home").string()},
                           {"QUORRIN_DRIVE_C", (temp.Path() / "c").string()},
                           {"Windir", windir.empty() ? Windir().string() : windir}});
    }

    TempDir temp;
};

TEST_F(ConsoleModeTest, WrongParameterCountPrintsTheSyntaxLineAndExitsWithTwo)
{
    for (const auto& arguments : {std::vector<std::string>{},
                                  std::vector<std::string>{"paruvendu", "pvo"}}) {
        SCOPED_TRACE(arguments.size());
        const auto result = Run(arguments);

        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_EQ(result.Out, kSyntaxLine);
        EXPECT_EQ(result.Err, "");
        EXPECT_FALSE(std::filesystem::exists(Windir()));
    }
}

TEST_F(ConsoleModeTest, UnknownPartnerExitsWithTwoAndWritesNothing)
{
    WriteIni("[Options]\n");
    const auto result = Run({"Foo"});

    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "");
    EXPECT_FALSE(std::filesystem::exists(Windir()));
}

TEST_F(ConsoleModeTest, MissingConfigurationFileIsPrintedInUtf8AndJournalledInWindowsBytes)
{
    const auto result = Run({"Foo"});

    const std::string iniPath = (temp.Path() / "app" / "Quorrin.ini").string();
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_TRUE(std::regex_match(
        result.Out, std::regex("-> " + kStamp + " - Fichier INI non trouv\xC3\xA9 : " + iniPath + "\n")))
        << result.Out;
    EXPECT_TRUE(std::regex_match(
        TempDir::Read(Journal("")),
        std::regex(kStamp + " - Fichier INI non trouv\xE9 : " + iniPath + "\r\n")));
}

TEST_F(ConsoleModeTest, AcceptedPartnerRestartsItsJournalAndFailsWithoutFinishedExport)
{
    WriteIni("[Options]\n");
    temp.Write("win/TEMP/TessilonPVO.log", "an earlier run\r\n");
    const auto result = Run({"Pvo"});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Out.substr(0, 4), "-> \n");
    EXPECT_EQ(TempDir::Read(Journal("PVO")).find("an earlier run"), std::string::npos);
}

TEST_F(ConsoleModeTest, FinishedExportExitsWithZero)
{
    // A partner whose document holds no vehicle still runs its export to the end.
    const std::string unused = FtpServer::UnusedHost();
    WriteIni("[Marnoth]\nServeurFTP=" + unused + "\n[LARGUS]\nServeurFTP=" + unused + "\n");
    temp.Write("c/projects/krenna/data/Quorrin/ExpDatasLArgus.xml",
               "<?xml version=\"1.0\"?><document><DataVOS/></document>");
    const auto result = Run({"largus"});

    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out.substr(0, 4), "-> \n");
    EXPECT_EQ(result.Out.back(), '\n');
}

TEST_F(ConsoleModeTest, ErrorEndingTheExportGoesToStandardErrorAndExitsWithOne)
{
    WriteIni("[Marnoth]\nServeurFTP=" + FtpServer::UnusedHost() + "\n");
    const auto result = Run({"LArgus"});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err.rfind("TXMLCursor.Load FileName[", 0), 0u) << result.Err;
    EXPECT_EQ(result.Out.substr(0, 4), "-> \n");
}

TEST_F(ConsoleModeTest, JournalThatCannotBeWrittenEndsTheRunWithOne)
{
    WriteIni("[Options]\n");
    const auto notAFolder = temp.Write("windows-file", "");
    const auto result = Run({"pvo"}, notAFolder.string());

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_FALSE(result.Err.empty());
    EXPECT_EQ(result.Err.back(), '\n');
}

}  // namespace
}  // namespace quorrin::test
