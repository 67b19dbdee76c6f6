#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../platform/ScopedEnv.h"
#include "ComposeTagsFixture.h"

namespace quorrin::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> StepFiles{"step1.jpg", "step2.jpg", "step3.jpg", "step4.jpg", "step1.png", "step2.png"};

// An image the tool cannot read; the commands before the one that reads it have run.
struct BrokenImageCase {
    const char* title;
    const char* image;
};

void PrintTo(const BrokenImageCase& c, std::ostream* out) { *out << c.title; }

class ComposeTagsBrokenStep : public ComposeTagsFixture, public ::testing::WithParamInterface<BrokenImageCase> {};

TEST_P(ComposeTagsBrokenStep, PhotoStaysUnstampedAndTheJournalNamesIt)
{
    temp.Write("program/" + std::string(GetParam().image), "not a picture");
    // Step files of an earlier photo, which must not pass for this photo's result.
    for (const std::string& step : StepFiles) temp.Write("windows/TEMP/Quorrin/" + step, TempDir::Read(Local(Photo)));

    EXPECT_EQ(Stamp("Z", "abc", "15"), Photo);

    EXPECT_EQ(JournalTexts(), std::vector<std::string>{"Pb Tag : 123/45/6789-2.jpg - convert : code retour 1"});
    EXPECT_FALSE(fs::exists(Local("123/45/6789-TZAT.jpg")));
    EXPECT_TRUE(server.Commands("STOR").empty());
    EXPECT_FALSE(fs::exists(WorkFile("step4.jpg")));
    EXPECT_TRUE(messageBoxes.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, ComposeTagsBrokenStep,
                         ::testing::Values(BrokenImageCase{"first step", "tz.png"},
                                           BrokenImageCase{"middle step", "abc-a.png"},
                                           BrokenImageCase{"last steps", "remise.png"}));

TEST_F(ComposeTagsFixture, ImageToolThatCannotStartIsShownAndTheRunGoesOn)
{
    const fs::path tool = temp.Write("tools/convert", "#!/nonexistent/interpreter\n");
    fs::permissions(tool, fs::perms::owner_exec, fs::perm_options::add);
    ScopedEnv env;
    env.Set("PATH", (temp.Path() / "tools").string());

    EXPECT_EQ(Stamp("Z", "", ""), Photo);

    EXPECT_EQ(messageBoxes.Messages, std::vector<std::string>{"No such file or directory"});
    EXPECT_EQ(JournalTexts(),
              std::vector<std::string>{"Pb Tag : 123/45/6789-2.jpg - convert : No such file or directory"});
    EXPECT_FALSE(fs::exists(Local("123/45/6789-TZ.jpg")));
    EXPECT_EQ(Stamp("", "", ""), "123/45/6789-.jpg");
}

}  // namespace
}  // namespace quorrin::test
