#include "platform/Process.h"

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/MessagePump.h"
#include "support/TempDir.h"

namespace quorrin {

TEST(Process, ReturnsTheExitCode)
{
    EXPECT_EQ(RunAndWait({"true"}), 0);
    EXPECT_EQ(RunAndWait({"false"}), 1);
    EXPECT_EQ(RunAndWait({"sh", "-c", "exit 7"}), 7);
    EXPECT_EQ(RunAndWait({"sh", "-c", "kill -9 $$"}), 128 + 9);
}

TEST(Process, PassesArgumentsUntouchedByAnyShell)
{
    test::TempDir temp;
    const std::string out = (temp.Path() / "args.txt").string();
    const std::string tricky = "photo name; rm -rf \"$HOME\" `x` *.jpg";
    EXPECT_EQ(RunAndWait({"sh", "-c", "printf '%s|%s' \"$1\" \"$2\" > \"$0\"", out, tricky, ""}), 0);
    EXPECT_EQ(test::TempDir::Read(out), tricky + "|");
}

TEST(Process, ProcessesMessagesWhileTheProgramRuns)
{
    int pumped = 0;
    SetMessagePump([&] { ++pumped; });
    EXPECT_EQ(RunAndWait({"sleep", "0.3"}), 0);
    SetMessagePump({});
    EXPECT_GE(pumped, 1);
}

TEST(Process, ProgramThatCannotStartThrowsWithTheSystemsText)
{
    try {
        RunAndWait({"quorrin-no-such-program"});
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "No such file or directory");
    }
    EXPECT_THROW(RunAndWait({}), Error);
}

}  // namespace quorrin
