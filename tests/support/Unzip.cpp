/*
 * Lists the archive's entry names with unzip -Z1, one per line, then extracts each entry to
 * standard output with unzip -p. The archive is written into a temporary folder that is removed on
 * return.
 */
#include "support/Unzip.h"

#include <gtest/gtest.h>

#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace quorrin::test {

FileTree Unzip(const std::string& archiveBytes)
{
    TempDir dir;
    const std::string archive = dir.Write("archive.zip", archiveBytes).string();
    const ProgramResult list = RunProgram("/usr/bin/unzip", {"-Z1", archive});
    // A non-fatal check: a failed listing is recorded together with unzip's stderr, and the
    // function goes on with whatever lines were listed.
    EXPECT_EQ(list.ExitCode, 0) << list.Err;
    FileTree entries;
    for (const std::string& name : Lines(list.Out))
        if (!name.empty()) entries[name] = RunProgram("/usr/bin/unzip", {"-p", archive, name}).Out;
    return entries;
}

}  // namespace quorrin::test
