#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "delivery/ZipFileSpecs.h"

namespace quorrin {

// What the writing of an archive reports while it runs, and how it learns of a cancel.
struct ZipWriteObserver {
    std::function<void(const ZipSource& source)> FileBegins;
    // Share of the work done, 0 to 1.
    std::function<void(double done)> Advanced;
    std::function<bool()> CancelRequested;
};

struct ZipWriteResult {
    int32_t Added = 0;
    bool Cancelled = false;
};

// Adds the files to the archive at nativeArchive (created when missing), each under its entry
// name, replacing an entry of that name; the archive itself, when named, is left out. The
// archive file changes only when the whole write succeeds: a cancelled or failed write, or one
// with nothing to add, leaves it as it was.
// Throws ZipException with libzip's text when the archive cannot be written.
ZipWriteResult AddToZip(const std::string& nativeArchive, const std::vector<ZipSource>& sources,
                        const ZipWriteObserver& observer);

}  // namespace quorrin
