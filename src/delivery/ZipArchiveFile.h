#pragma once

#include <zip.h>

#include <string>

namespace quorrin {

// A libzip source for the archive file itself, read as it is and replaced through a temporary
// file beside it when libzip commits, as libzip's own file source does. Writes are gathered in
// memory and reach the disk in large blocks; libzip's rewrite of each entry's header after its
// data usually lands in the block still held and costs no call to the system at all (libzip's
// stdio output seeks back, writes, seeks forward and reads back a block for every entry).
// nullptr with error set when the source cannot be made.
zip_source_t* ZipArchiveFileSource(const std::string& nativePath, zip_error_t* error);

}  // namespace quorrin
