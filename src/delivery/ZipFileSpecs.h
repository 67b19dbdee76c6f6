#pragma once

#include <string>
#include <vector>

namespace quorrin {

// One file to put into an archive: where it lies and the name it gets there (its file name,
// without folders).
struct ZipSource {
    std::string NativePath;
    std::string EntryName;
};

// The files that a list of file specs names, in list order: a path names one file, a wildcard
// in its last part ("c:\work\*.*") every file of that folder, subfolders left out. A spec that
// names no file contributes nothing.
std::vector<ZipSource> ExpandFileSpecs(const std::vector<std::string>& fileSpecs);

}  // namespace quorrin
