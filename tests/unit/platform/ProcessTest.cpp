/*
 * Runs real programs through RunAndWait and reads back what the child saw: its exit status, its
 * argument vector, its environment, whether the message pump runs during the wait, and the Error
 * raised when nothing can be started. The children write what they observe into a TempDir file,
 * which the test then reads with TempDir::Read.
 */
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Error.h"
#include "platform/MessagePump.h"
#include "support/TempDir.h"

namespace quorrin {

TEST(Process, ReturnsTheExitCode)
{
    EXPECT_EQ(RunAndWait({"true"}), 0);
    EXPECT_EQ(RunAndWait({"false"}), 1);
    EXPECT_EQ(RunAndWait({"sh", "-c", "exit 7"}), 7);
    // A child killed by signal 9 is expected to report 128 + 9 = 137, the shell's convention for a
    // death by signal.
    EXPECT_EQ(RunAndWait({"sh", "-c", "kill -9 $$"}), 128 + 9);
}

TEST(Process, PassesArgumentsUntouchedByAnyShell)
{
    test::TempDir temp;
    const std::string out = (temp.Path() / "args.txt").string();
    const std::string tricky = "photo name; rm -rf \"$HOME\" `x` *.jpg";
    // With sh -c the first word after the script becomes $0, so $0 is the output file, $1 the
    // tricky text and $2 the empty string. The file must read tricky + "|", which shows that
    // quotes, backticks and globs arrive verbatim and that an empty argument is still passed.
    EXPECT_EQ(RunAndWait({"sh", "-c", "printf '%s|%s' \"$1\" \"$2\" > \"$0\"", out, tricky, ""}), 0);
    EXPECT_EQ(test::TempDir::Read(out), tricky + "|");
}

TEST(Process, SetsTheGivenEnvironmentEntriesAndKeepsTheOthers)
{
    test::TempDir temp;
    const std::string out = (temp.Path() / "env.txt").string();
    setenv("QUORRIN_KEPT", "kept", 1);
    setenv("QUORRIN_REPLACED", "old", 1);
    EXPECT_EQ(RunAndWait({"sh", "-c", "env > \"$0\"", out},
                         {"QUORRIN_REPLACED=new value", "QUORRIN_ADDED=added"}),
              0);
    unsetenv("QUORRIN_KEPT");
    unsetenv("QUORRIN_REPLACED");
    // The leading newline lets "\nNAME=" match the first line of the env dump as well as the later
    // ones.
    const std::string env = "\n" + test::TempDir::Read(out);
    EXPECT_NE(env.find("\nQUORRIN_KEPT=kept\n"), std::string::npos) << env;
    EXPECT_NE(env.find("\nQUORRIN_REPLACED=new value\n"), std::string::npos) << env;
    EXPECT_EQ(env.find("QUORRIN_REPLACED=old"), std::string::npos) << env;
    EXPECT_NE(env.find("\nQUORRIN_ADDED=added\n"), std::string::npos) << env;
}

TEST(Process, ProcessesMessagesWhileTheProgramRuns)
{
    int pumped = 0;
    SetMessagePump([&] { ++pumped; });
    EXPECT_EQ(RunAndWait({"sleep", "0.3"}), 0);
    // The pump is cleared while pumped is still alive, because the lambda holds it by reference.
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
    // An empty argument list names no program at all and must still throw Error.
    EXPECT_THROW(RunAndWait({}), Error);
}

}  // namespace quorrin
