#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <string>

namespace quorrin {

// A libzip source for one regular file whose stat is already known: libzip learns its size, time
// and permissions from that stat, and the file is opened only while libzip reads it. An archive
// of a hundred thousand photos thus costs one open, read and close per photo and no further
// look-ups. nullptr when libzip cannot make the source (its error is in the archive).
zip_source_t* ZipFileSourceOf(zip_t* archive, const std::string& nativePath, const struct stat& info);

}  // namespace quorrin
