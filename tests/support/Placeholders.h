#pragma once

#include <string>

namespace quorrin::test {

// The text with every occurrence of a placeholder such as "${FTP}" replaced.
std::string Replace(std::string text, const std::string& from, const std::string& to);

}  // namespace quorrin::test
