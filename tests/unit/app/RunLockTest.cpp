/*
 * Checks RunLock, which takes a folder, a wait limit in seconds, a callback for the waiting line
 * and a callback for each poll. A second lock on the same folder gives up with an error naming the
 * limit and the folder. Once the first lock is destroyed, the next one is taken at once without
 * waiting.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>

#include "app/RunLock.h"
#include "platform/Error.h"
#include "support/TempDir.h"

namespace quorrin::test {
namespace {

using ::testing::HasSubstr;

TEST(RunLock, ASecondRunWaitsThenGivesUpWhileTheFirstHoldsTheLock)
{
    TempDir temp;
    const std::string folder = temp.Path().string();
    // The first holder must not wait at all, so its waiting callback fails the test.
    RunLock first(folder, 0, [] { FAIL() << "the first run waits"; }, [] {});
    int waitingLines = 0, polls = 0;
    try {
        RunLock second(folder, 1, [&] { ++waitingLines; }, [&] { ++polls; });
        FAIL() << "two runs at once";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("1 s"));
        EXPECT_THAT(error.what(), HasSubstr(folder));
    }
    // The waiting line is reported once, while the polls repeat until the one-second limit.
    EXPECT_EQ(waitingLines, 1);
    EXPECT_GT(polls, 0);
}

TEST(RunLock, TheNextRunGoesOnceTheFirstHasEnded)
{
    TempDir temp;
    const std::string folder = temp.Path().string();
    { RunLock first(folder, 0, [] {}, [] {}); }
    int waitingLines = 0;
    RunLock next(folder, 0, [&] { ++waitingLines; }, [] {});
    EXPECT_EQ(waitingLines, 0);
}

}  // namespace
}  // namespace quorrin::test
