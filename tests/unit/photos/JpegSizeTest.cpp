/*
 * Checks the JPEG size reader on hand-built byte strings and on a real file. Each parameterised
 * case passes JpegSizeOfBytes a byte string and expects either the width and height from a
 * baseline or extended frame header, or 0 by 0 when the input lacks the start bytes, holds only a
 * progressive frame, or breaks or ends before a frame. A last test reads a file written by an
 * external command and a missing path through JpegSize.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "photos/JpegSize.h"
#include "platform/Process.h"
#include "support/TempDir.h"

namespace quorrin::test {
namespace {

// Builds a byte string from ints, so that bytes above 127, such as 0xFF, can be written as plain
// numbers.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

const std::string Start = Bytes({0xFF, 0xD8});
// An APP0 segment of 6 bytes in all (length 6 counts its own two bytes).
const std::string App0 = Bytes({0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'});
// A baseline frame header of a 150 x 90 picture: length, precision, height, width.
const std::string Frame150x90 = Bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x5A, 0x00, 0x96});

struct JpegCase {
    const char* title;
    std::string bytes;
    uint16_t width;
    uint16_t height;
};

// Makes test output name a case by its title instead of printing its raw bytes.
void PrintTo(const JpegCase& c, std::ostream* out) { *out << c.title; }

class JpegSizeCases : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegSizeCases, FindsTheFrameOrEndsWithNothing)
{
    const JpegCase& c = GetParam();
    const JpegDimensions size = JpegSizeOfBytes(c.bytes);
    EXPECT_EQ(size.Width, c.width);
    EXPECT_EQ(size.Height, c.height);
}

// In the extended frame, height bytes 0x01 0x00 give 256 and width bytes 0xFF 0xFF give 65535, the
// largest value a uint16_t holds. App0.substr(1) drops the segment's first FF, so the fill run
// ends right at its E0 byte. Each broken length, whether too short, zero or past the end, must end
// with 0 by 0.
INSTANTIATE_TEST_SUITE_P(
    JpegSize, JpegSizeCases,
    ::testing::Values(
        JpegCase{"baseline frame after a segment", Start + App0 + Frame150x90, 150, 90},
        JpegCase{"extended frame", Start + Bytes({0xFF, 0xC1, 0x00, 0x11, 0x08, 0x01, 0x00, 0xFF, 0xFF}),
                 65535, 256},
        JpegCase{"fill bytes before a marker", Start + Bytes({0xFF, 0xFF, 0xFF}) + App0.substr(1) + Frame150x90,
                 150, 90},
        JpegCase{"markers without length passed over",
                 Start + Bytes({0xFF, 0x01, 0xFF, 0xD0, 0xFF, 0xD7}) + Frame150x90, 150, 90},
        JpegCase{"progressive frame is no frame here",
                 Start + Bytes({0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x5A, 0x00, 0x96}), 0, 0},
        JpegCase{"empty", "", 0, 0},
        JpegCase{"not a JPEG", Bytes({0x89, 'P', 'N', 'G'}) + Frame150x90, 0, 0},
        JpegCase{"start only", Start, 0, 0},
        JpegCase{"no FF where a marker is due", Start + Bytes({0x00}) + Frame150x90, 0, 0},
        JpegCase{"FF bytes up to the end", Start + std::string(100000, '\xFF'), 0, 0},
        JpegCase{"frame header cut short", Start + Frame150x90.substr(0, 8), 0, 0},
        JpegCase{"segment length cut short", Start + Bytes({0xFF, 0xE0, 0x00}), 0, 0},
        JpegCase{"segment running past the end", Start + Bytes({0xFF, 0xE0, 0x40, 0x00, 1, 2, 3}), 0, 0},
        JpegCase{"segment length too short to hold itself",
                 Start + Bytes({0xFF, 0xE0, 0x00, 0x01}) + Frame150x90, 0, 0},
        JpegCase{"segment length zero", Start + Bytes({0xFF, 0xE0, 0x00, 0x00}) + Frame150x90, 0, 0}));

TEST(JpegSize, ReadsTheSizeOfAPictureTheImageToolWrote)
{
    TempDir temp;
    const std::string picture = (temp.Path() / "wide.jpg").string();
    // The picture comes from the external convert command, and a non-zero exit stops the test
    // before anything is read.
    ASSERT_EQ(RunAndWait({"convert", "-size", "321x123", "xc:orange", picture}), 0);

    const JpegDimensions size = JpegSize(picture);
    EXPECT_EQ(size.Width, 321);
    EXPECT_EQ(size.Height, 123);

    // A path with no file gives 0 by 0 rather than raising.
    const JpegDimensions missing = JpegSize((temp.Path() / "missing.jpg").string());
    EXPECT_EQ(missing.Width, 0);
    EXPECT_EQ(missing.Height, 0);
}

}  // namespace
}  // namespace quorrin::test
