#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorrin {

// The disk numbers of a ZIP end-of-central-directory record: both 0 for an archive on one disk.
struct ZipEndRecord {
    uint16_t DiskNumber = 0;
    uint16_t DirectoryDiskNumber = 0;
};

// The end record the file ends with (possibly followed by a comment), looked for where ZIP
// readers look: the last 22 bytes, then backwards through the last 64 KB. Nothing when there is
// none or its disk numbers are past any plausible disk count. Tells an archive whose directory
// is damaged, or lies on other disks, from a file that is no archive at all.
std::optional<ZipEndRecord> FindZipEndRecord(const std::string& nativePath);

}  // namespace quorrin
