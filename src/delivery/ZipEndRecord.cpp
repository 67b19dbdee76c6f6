#include "delivery/ZipEndRecord.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace quorrin {

namespace {

constexpr size_t kEndRecordSize = 22;
constexpr size_t kSearchWindow = 65535;
constexpr std::string_view kSignature("PK\x05\x06", 4);
constexpr int kMaximumDiskNumber = 1000;

int ReadUint16(std::string_view bytes, size_t offset)
{
    return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8;
}

// Disk numbers past any plausible disk count mean the bytes only look like an end record.
bool PlausibleEndRecord(std::string_view record)
{
    return ReadUint16(record, 4) <= kMaximumDiskNumber && ReadUint16(record, 6) <= kMaximumDiskNumber;
}

}  // namespace

bool HasZipEndRecord(const std::string& nativePath)
{
    std::ifstream file(nativePath, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const auto size = static_cast<size_t>(file.tellg());
    if (size < kEndRecordSize) return false;
    const size_t window = std::min(size, kSearchWindow);
    std::string tail(window, '\0');
    file.seekg(static_cast<std::streamoff>(size - window));
    file.read(tail.data(), static_cast<std::streamsize>(window));
    if (!file) return false;

    const std::string_view bytes(tail);
    for (size_t at = window - kEndRecordSize + 1; at-- > 0;) {
        if (bytes.substr(at, kSignature.size()) == kSignature) {
            return PlausibleEndRecord(bytes.substr(at, kEndRecordSize));
        }
    }
    return false;
}

}  // namespace quorrin
