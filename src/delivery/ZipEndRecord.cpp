/*
 * Reads at most the last 65535 bytes of a file and scans them backwards for an end record's
 * signature. It takes the two disk numbers that follow the signature, stored little-endian.
 */
#include "delivery/ZipEndRecord.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace quorrin {

namespace {

// The record's fixed size without its comment; a shorter file cannot hold one.
constexpr size_t kEndRecordSize = 22;
constexpr size_t kSearchWindow = 65535;
constexpr std::string_view kSignature("PK\x05\x06", 4);
// Disk numbers past any plausible disk count mean the bytes only look like an end record.
constexpr uint16_t kMaximumDiskNumber = 1000;

// Little-endian, as ZIP stores numbers: the bytes 0x02 0x01 give 0x0102.
uint16_t ReadUint16(std::string_view bytes, size_t offset)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                 static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

}  // namespace

std::optional<ZipEndRecord> FindZipEndRecord(const std::string& nativePath)
{
    std::ifstream file(nativePath, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const auto size = static_cast<size_t>(file.tellg());
    if (size < kEndRecordSize) return std::nullopt;
    const size_t window = std::min(size, kSearchWindow);
    std::string tail(window, '\0');
    file.seekg(static_cast<std::streamoff>(size - window));
    file.read(tail.data(), static_cast<std::streamsize>(window));
    if (!file) return std::nullopt;

    const std::string_view bytes(tail);
    // Starts at window - 22, the last offset where a whole record fits: for a 100-byte file,
    // offset 78 down to 0.
    for (size_t at = window - kEndRecordSize + 1; at-- > 0;) {
        if (bytes.substr(at, kSignature.size()) != kSignature) continue;
        const ZipEndRecord record{ReadUint16(bytes, at + 4), ReadUint16(bytes, at + 6)};
        // The nearest signature decides; implausible numbers end the search instead of trying
        // earlier matches.
        if (record.DiskNumber > kMaximumDiskNumber || record.DirectoryDiskNumber > kMaximumDiskNumber) {
            return std::nullopt;
        }
        return record;
    }
    return std::nullopt;
}

}  // namespace quorrin
