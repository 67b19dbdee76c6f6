/*
 * Builds a PATH whose first folder does not exist and whose second holds an executable script, a
 * plain file and a subfolder, then expects ProgramOnPath to accept only the script.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ScopedEnv.h"
#include "platform/ProgramSearch.h"
#include "support/TempDir.h"

namespace quorrin {
namespace {

TEST(ProgramOnPath, FindsOnlyExecutableFilesInThePathFolders)
{
    test::TempDir temp;
    namespace fs = std::filesystem;
    const fs::path runnable = temp.Write("bin/tool", "#!/bin/sh\n");
    // Only the owner execute bit is added, so plain stays on PATH without being runnable.
    fs::permissions(runnable, fs::perms::owner_exec, fs::perm_options::add);
    temp.Write("bin/plain", "not a program");
    fs::create_directories(temp.Path() / "bin" / "folder");
    test::ScopedEnv env;
    env.Set("PATH", (temp.Path() / "empty").string() + ":" + (temp.Path() / "bin").string());

    EXPECT_TRUE(ProgramOnPath("tool"));
    EXPECT_FALSE(ProgramOnPath("plain"));
    EXPECT_FALSE(ProgramOnPath("folder"));
    EXPECT_FALSE(ProgramOnPath("missing"));
}

}  // namespace
}  // namespace quorrin
