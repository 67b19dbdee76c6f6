#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorrin {

struct ZipEntry {
    // As stored, with every "/" turned into "\".
    std::string FileName;
    uint64_t Size = 0;
    bool Encrypted = false;
};

struct ZipDirectory {
    std::vector<ZipEntry> Entries;
    std::string Comment;
    // The disk of a spanned archive that this file is; 0 for an archive on one disk.
    uint16_t DiskNumber = 0;
};

// Reads the central directory of an existing archive. archiveName is the program's name of it
// (for the messages), nativePath where it lies. Throws ZipException:
// "\"<name>\"\nis not a valid Zip file." when there is no end record,
// "Error reading CentralFileHeader." when the directory is cut short or damaged.
// The disk of a spanned archive reads without entries: its directory lies on other disks.
ZipDirectory ReadZipDirectory(const std::string& archiveName, const std::string& nativePath);

}  // namespace quorrin
