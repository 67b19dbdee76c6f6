#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// Replaces a file (Windows or native path) by one holding exactly `bytes`. The bytes go to a
// temporary file beside it that is renamed over it once complete, so readers, and the delivery
// that follows, see the old file or the whole new one, never a short one. On failure nothing is
// left behind and quorrin::Error says "Cannot create file " + fileName + " " + the system's text.
void ReplaceFile(const std::string& fileName, std::string_view bytes);

// Writes every byte to an open file descriptor, again after a short write; 0 when done, the
// error number otherwise.
int WriteAllBytes(int fd, std::string_view bytes);

// The message of a file that could not be created, in UTF-8 like every error message.
std::string CannotCreateFileMessage(const std::string& fileName, const std::string& systemText);

}  // namespace quorrin
