#pragma once

#include <string>
#include <utility>
#include <vector>

// Where an executable carries its version block (VersionBlock.h) and how the block starts.
#define QUORRIN_VERSION_SECTION ".quorrin_version"
#define QUORRIN_VERSION_MARKER "QUORRIN-VERSION-1"

namespace quorrin {

// The eight entries of a version block, in this order.
inline constexpr const char* kVersionEntryNames[8] = {
    "FileDescription", "CompanyName",      "FileVersion", "InternalName",
    "LegalCopyRight",  "OriginalFileName", "ProductName", "ProductVersion"};

using VersionEntries = std::vector<std::pair<std::string, std::string>>;

// The version block embedded in the executable at path (see VersionBlock.h): the eight entries
// (name, value) in the order above, or nothing for a file without a block or that cannot be read.
VersionEntries ReadVersionBlock(const std::string& path);

}  // namespace quorrin
