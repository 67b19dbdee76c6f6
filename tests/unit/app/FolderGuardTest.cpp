/*
 * Checks which folders FolderClearRefusal refuses to clear, and that ClearPartnerFolder empties
 * only accepted ones. The Windows folder, the program folder and the home folder all lie in the
 * fixture's temporary folder. Backslash paths built on Windir() therefore resolve there, in any
 * letter case and through "..".
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FolderGuard.h"
#include "platform/Error.h"
#include "unit/app/FormFixture.h"

namespace quorrin::test {
namespace {

using ::testing::HasSubstr;

class FolderGuardTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        // HOME points into the temporary folder, so the home-folder rule can be checked without
        // touching the real one. The old value is kept for TearDown.
        const char* home = std::getenv("HOME");
        savedHome_ = home ? home : "";
        setenv("HOME", (temp.Path() / "home").c_str(), 1);
        std::filesystem::create_directories(temp.Path() / "home");
    }
    void TearDown() override
    {
        setenv("HOME", savedHome_.c_str(), 1);
        FormFixture::TearDown();
    }

    std::string Windir() const { return WindowsFolder().string(); }

private:
    std::string savedHome_;
};

TEST_F(FolderGuardTest, RefusesFoldersWhoseLossTakesMoreThanThePartnerFiles)
{
    // Each case pairs a folder with the text its refusal message must contain.
    const struct {
        std::string folder;
        const char* reason;
    } cases[] = {
        {"", "aucun dossier"},
        {Windir(), "dossier Windows"},
        {Windir() + "\\TEMP", "journaux"},
        {Windir() + "\\temp\\..", "dossier Windows"},
        {Windir() + "\\TEMP\\Quorrin", "dossier de travail"},
        {"/", "racine"},
        {"c:\\", "racine"},
        {"\\", "racine"},
        {(temp.Path() / "home").string(), "dossier personnel"},
        {temp.Path().string(), "dossier personnel"},
        {ProgramFolder().string(), "programme"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(FolderClearRefusal(form, c.folder), HasSubstr(c.reason)) << c.folder;
}

TEST_F(FolderGuardTest, AcceptsPartnerFolders)
{
    for (const std::string& folder :
         {Windir() + "\\Temp\\Argus", Windir() + "\\TEMP\\PVO", Windir() + "\\TEMP\\Quorrin\\x",
          std::string("c:\\exports\\largus")})
        EXPECT_EQ(FolderClearRefusal(form, folder), "") << folder;
}

TEST_F(FolderGuardTest, ARefusedFolderKeepsItsFilesAndTheErrorNamesTheSetting)
{
    // This path is Journal("LARGUS"), so the check below shows that the refusal deleted nothing.
    temp.Write("windows/TEMP/TessilonLARGUS.log", "journal");
    try {
        ClearPartnerFolder(form, "[LARGUS] PathTemp", Windir());
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("[LARGUS] PathTemp"));
        EXPECT_THAT(error.what(), HasSubstr(Windir()));
    }
    EXPECT_TRUE(std::filesystem::exists(Journal("LARGUS")));
}

TEST_F(FolderGuardTest, AnAcceptedFolderIsEmptied)
{
    // Written under "Temp", which the backslash path below reaches.
    temp.Write("windows/Temp/Argus/old.csv", "x");
    ClearPartnerFolder(form, "[LARGUS] PathTemp", Windir() + "\\Temp\\Argus");
    EXPECT_FALSE(std::filesystem::exists(WindowsFolder() / "Temp" / "Argus" / "old.csv"));
}

}  // namespace
}  // namespace quorrin::test
