#include "photos/JpegSize.h"

#include "platform/Files.h"

namespace quorrin {

namespace {

constexpr uint8_t kMarkerPrefix = 0xFF;

bool IsFrameMarker(uint8_t marker) { return marker == 0xC0 || marker == 0xC1; }

// TEM and the restart markers stand alone; every other marker opens a segment with a length.
bool IsStandaloneMarker(uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Reads the bytes one marker at a time; every read is checked against the end.
class MarkerScanner {
public:
    explicit MarkerScanner(std::string_view bytes) : bytes_(bytes) {}

    JpegDimensions Scan()
    {
        if (!Has(2) || Byte(0) != 0xFF || Byte(1) != 0xD8) return {};
        position_ = 2;
        for (;;) {
            if (!Has(1) || Byte(0) != kMarkerPrefix) return {};
            while (Has(1) && Byte(0) == kMarkerPrefix) ++position_;
            if (!Has(1)) return {};
            const uint8_t marker = Byte(0);
            ++position_;
            if (IsFrameMarker(marker)) return FrameHeader();
            if (IsStandaloneMarker(marker)) continue;
            if (!SkipSegment()) return {};
        }
    }

private:
    // Length (2 bytes), precision (1 byte), height, width.
    JpegDimensions FrameHeader() const
    {
        if (!Has(7)) return {};
        return {Word(5), Word(3)};
    }

    bool SkipSegment()
    {
        if (!Has(2)) return false;
        const uint16_t length = Word(0);
        if (length < 2 || !Has(length)) return false;
        position_ += length;
        return true;
    }

    bool Has(size_t count) const { return bytes_.size() - position_ >= count; }
    uint8_t Byte(size_t offset) const { return static_cast<uint8_t>(bytes_[position_ + offset]); }
    uint16_t Word(size_t offset) const
    {
        return static_cast<uint16_t>(Byte(offset) << 8 | Byte(offset + 1));
    }

    std::string_view bytes_;
    size_t position_ = 0;
};

}  // namespace

JpegDimensions JpegSizeOfBytes(std::string_view bytes) { return MarkerScanner(bytes).Scan(); }

JpegDimensions JpegSize(const std::string& path) { return JpegSizeOfBytes(ReadFileBytes(path)); }

}  // namespace quorrin
