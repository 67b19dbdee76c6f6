/*
 * Checks that GetEnv returns a variable as set and an empty string when it is unset, and that the
 * executable path ends in this test binary, with its folder given without a trailing slash.
 */
#include "platform/Environment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ScopedEnv.h"

namespace quorrin {

TEST(Environment, ReadsVariablesEmptyWhenUnset)
{
    test::ScopedEnv env;
    env.Set("Windir", "/srv/quorrin/win");
    env.Unset("TEMP");
    EXPECT_EQ(GetEnv("Windir"), "/srv/quorrin/win");
    EXPECT_EQ(GetEnv("TEMP"), "");
}

TEST(Environment, NamesTheRunningExecutableAndItsFolder)
{
    const std::filesystem::path exe = ExecutablePath();
    EXPECT_EQ(exe.filename(), "test_platform");
    EXPECT_EQ(ExecutableFolder(), exe.parent_path().string());
    EXPECT_NE(ExecutableFolder().back(), '/');
}

}  // namespace quorrin
