/*
 * Checks ReadVersionBlock against the block compiled into this test program and into the main
 * executable. It expects an empty result, not an exception, for missing files, plain text,
 * executables without a block and damaged copies.
 */
#include "platform/VersionInfo.h"

#include <gtest/gtest.h>

#include "platform/Environment.h"
#include "platform/VersionBlock.h"
#include "support/TempDir.h"

namespace quorrin {

namespace {

// This test program carries the block too (VersionBlock.h above), as the real program does.
const VersionEntries kExpected = {
    {"FileDescription", ""}, {"CompanyName", ""},      {"FileVersion", "1.15.7.30"},
    {"InternalName", ""},    {"LegalCopyRight", ""},   {"OriginalFileName", ""},
    {"ProductName", ""},     {"ProductVersion", "1.0.0.0"}};

}  // namespace

TEST(VersionInfo, ReadsTheBlockEmbeddedInAnExecutable)
{
    EXPECT_EQ(ReadVersionBlock(ExecutablePath()), kExpected);
    EXPECT_EQ(ReadVersionBlock(QUORRIN_EXE), kExpected);
}

TEST(VersionInfo, FilesWithoutABlockGiveNothing)
{
    test::TempDir temp;
    EXPECT_TRUE(ReadVersionBlock((temp.Path() / "missing").string()).empty());
    EXPECT_TRUE(ReadVersionBlock(temp.Write("text.txt", "FileVersion 1.15.7.30").string()).empty());
    // /bin/sh is a real executable that carries no such block.
    EXPECT_TRUE(ReadVersionBlock("/bin/sh").empty());
}

TEST(VersionInfo, DamagedFilesGiveNothingInsteadOfFailing)
{
    test::TempDir temp;
    const std::string bytes = test::TempDir::Read(ExecutablePath());
    // The cuts run from 4 bytes up to one byte short of the whole file; each copy must be read
    // without throwing, whatever it returns.
    for (const size_t length : {size_t{4}, size_t{64}, bytes.size() / 2, bytes.size() - 1}) {
        const auto copy = temp.Write("cut", bytes.substr(0, length));
        EXPECT_NO_THROW(ReadVersionBlock(copy.string())) << length;
    }
    std::string wrongMarker = bytes;
    // Finds the marker bytes in a copy of this executable; changing their first byte must make the
    // whole block unreadable.
    const size_t block = wrongMarker.find(std::string_view(detail::kVersionBlock, sizeof detail::kVersionBlock));
    ASSERT_NE(block, std::string::npos);
    wrongMarker[block] = 'X';
    EXPECT_TRUE(ReadVersionBlock(temp.Write("marker", wrongMarker).string()).empty());
}

}  // namespace quorrin
