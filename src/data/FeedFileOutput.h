#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorrin {

// Writing a finished feed text in one piece, and the size of a file.

// Replaces the file by one holding exactly the bytes of `text` (no byte-order mark, no line-end
// conversion), creating missing folders on the way. A feed that cannot be written ends the
// export before anything is delivered: quorrin::Error "Cannot create file " + fileName + " " +
// the system's text, and no partial file is left. Windows or native path.
void WriteAnsiStringToFile(std::string_view text, const std::string& fileName);

// Size in bytes of the first file the name (which may hold wildcards) finds; -1 when none, or on
// any error.
int64_t FileSizeOf(const std::string& fileName);

}  // namespace quorrin
