#pragma once

#include <optional>
#include <string>

namespace quorrin::test {

// Reading a message as a mail program would. `bytes` is a whole RFC 822 message.

// The value of a header, decoded (RFC 2047 words) to UTF-8 and unfolded; nothing when the
// message has no such header.
std::optional<std::string> MailHeader(const std::string& bytes, const std::string& name);

// The bytes after the blank line that ends the headers, undecoded.
std::string MailBodyBytes(const std::string& bytes);

}  // namespace quorrin::test
