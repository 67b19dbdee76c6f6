#pragma once

#include <string>
#include <vector>

namespace quorrin::test {

// The lines of a text, split at "\n"; every other byte stays, a "\r" included.
std::vector<std::string> Lines(const std::string& text);

// The lines of a text, split at "\n", each without the "\r" a CRLF line ends with.
std::vector<std::string> LinesWithoutCr(const std::string& text);

}  // namespace quorrin::test
