#pragma once

#include <string>

namespace quorrin {

// Whether the file ends with a ZIP end-of-central-directory record (possibly followed by a
// comment) for a single-disk archive. Looks where ZIP readers look: the last 22 bytes, then
// backwards through the last 64 KB. Tells an archive whose directory is damaged from a file
// that is no archive at all.
bool HasZipEndRecord(const std::string& nativePath);

}  // namespace quorrin
