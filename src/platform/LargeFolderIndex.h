#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quorrin {

// Case-insensitive name look-ups in folders large enough that reading them at every look-up
// would make a run quadratic (a working folder receiving one photo copy after another). The
// index of such a folder is kept in step with the disk through inotify, so it sees files
// created or removed by this process and by any other.

// Answers from the folder's index when it has one: sets match to the entry whose FileNameKey
// equals key (lowest in byte order), or to nothing, and returns true. Returns false when the
// folder is not indexed.
bool FindInLargeFolder(const std::string& folder, const std::string& key, std::optional<std::string>& match);

// Starts indexing a folder that a scan found to hold `entries` entries, when that is at least
// LargeFolderEntries and inotify is available.
void IndexLargeFolder(const std::string& folder, size_t entries);

constexpr size_t LargeFolderEntries = 256;

}  // namespace quorrin
