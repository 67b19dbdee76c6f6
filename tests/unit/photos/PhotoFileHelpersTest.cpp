/*
 * Tests FileAgeMs, which measures milliseconds since a file's last write, and CopyWholeFile, which
 * replaces a destination with the source's exact bytes or raises Error without touching it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "photos/CopyWholeFile.h"
#include "photos/FileAge.h"
#include "platform/Error.h"
#include "support/TempDir.h"

namespace quorrin::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(FileAgeMs, MeasuresFromTheLastWrite)
{
    TempDir temp;
    const fs::path file = temp.Write("photo.jpg", "x");
    // Setting the write time an hour back means the age must be at least 3,600,000 ms; the upper
    // bound of two hours allows for a slow run.
    fs::last_write_time(file, fs::file_time_type::clock::now() - 1h);

    const int64_t age = FileAgeMs(file.string());
    EXPECT_GE(age, 3'600'000);
    EXPECT_LT(age, 7'200'000);
}

TEST(FileAgeMs, MissingFileOrWriteNotInThePastGivesTheFixedAnswer)
{
    TempDir temp;
    const fs::path future = temp.Write("future.jpg", "x");
    // A write time in the future gives kUnknownFileAgeMs, just as a missing file does.
    fs::last_write_time(future, fs::file_time_type::clock::now() + 1h);

    EXPECT_EQ(FileAgeMs(future.string()), kUnknownFileAgeMs);
    EXPECT_EQ(FileAgeMs((temp.Path() / "missing.jpg").string()), kUnknownFileAgeMs);
}

TEST(CopyWholeFile, ReplacesTheDestinationByEveryByteOfTheSource)
{
    TempDir temp;
    // The length of 10 keeps the embedded NUL, and the CR, LF and 0x1A bytes check that the copy
    // is byte-exact.
    const std::string bytes("\xFF\xD8\0\r\n\x1A end", 10);
    const fs::path source = temp.Write("step4.jpg", bytes);
    // A 100-byte destination must end up exactly 10 bytes long, not keep its tail.
    const fs::path longer = temp.Write("stamped.jpg", std::string(100, 'o'));

    CopyWholeFile(source.string(), longer.string());
    EXPECT_EQ(TempDir::Read(longer), bytes);

    const fs::path fresh = temp.Path() / "fresh.jpg";
    CopyWholeFile(source.string(), fresh.string());
    EXPECT_EQ(TempDir::Read(fresh), bytes);
}

TEST(CopyWholeFile, MissingSourceRaisesAndLeavesTheDestination)
{
    TempDir temp;
    const fs::path destination = temp.Write("stamped.jpg", "kept");

    EXPECT_THROW(CopyWholeFile((temp.Path() / "missing.jpg").string(), destination.string()), Error);
    EXPECT_EQ(TempDir::Read(destination), "kept");
}

}  // namespace
}  // namespace quorrin::test
