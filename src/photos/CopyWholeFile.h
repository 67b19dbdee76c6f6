#pragma once

#include <string>

namespace quorrin {

// Creates or truncates destination and copies every byte of source into it (Windows or native
// paths). Failure raises quorrin::Error naming the file that could not be read or written.
void CopyWholeFile(const std::string& source, const std::string& destination);

}  // namespace quorrin
