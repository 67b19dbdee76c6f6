#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorrin {

struct JpegDimensions {
    uint16_t Width = 0;
    uint16_t Height = 0;
};

// Width and height from the frame header (baseline C0 or extended C1) of a JPEG. Whatever the
// bytes hold, the scan ends within them: a file that does not start with FF D8, a truncated
// header, a segment length running past the end or too short to hold itself, a run of FF
// bytes up to the end, all give 0 x 0.
JpegDimensions JpegSizeOfBytes(std::string_view bytes);

// The same for a file (Windows or native path); 0 x 0 when it cannot be read.
JpegDimensions JpegSize(const std::string& path);

}  // namespace quorrin
