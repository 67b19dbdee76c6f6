#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorrin {

// Every path below is a Windows path or a native one; each is resolved with ResolvePath.

bool FileExists(const std::string& path);        // a file (not a folder) is there
bool DirectoryExists(const std::string& path);

// Creates one folder whose parent exists; false when it cannot (or already exists).
bool CreateDir(const std::string& path);

// Creates the folder and every missing parent; true when the folder exists afterwards.
bool ForceDirectories(const std::string& path);

// Copies a file's bytes; with failIfExists an existing target makes it fail.
bool CopyFileTo(const std::string& source, const std::string& target, bool failIfExists);

// Deletes a file whatever its attributes (read-only included); false when it cannot.
bool DeleteFileAt(const std::string& path);

// Windows file attribute values as a file search reports them.
constexpr uint32_t faDirectory = 16;
constexpr uint32_t faArchive = 32;

struct FolderEntry {
    std::string Name;  // as stored on this machine (usually UTF-8)
    bool IsDirectory = false;
    uint32_t Attributes = 0;  // faDirectory for a folder, faArchive for a file
    int64_t Size = 0;
};

// The entries of a folder whose names match the wildcard of the last component ("c:\x\*.csv",
// "*.*"): "*" and "?" match without regard to case; "." and ".." are left out; byte order of
// the names. Links are listed as what they point to.
std::vector<FolderEntry> ListFolder(const std::string& pattern);

// The same with every Size left 0: no look-up per entry beyond the folder's own listing.
std::vector<FolderEntry> ListFolderWithoutSizes(const std::string& pattern);

// Deletes every file below the folder, in every subfolder; the folders themselves stay.
// A file that cannot be deleted is left as it is. Links are deleted, never followed.
void ClearFolder(const std::string& folder);

// A whole file as bytes; "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Size in bytes; -1 when the file is missing.
int64_t FileSizeAt(const std::string& path);

}  // namespace quorrin
