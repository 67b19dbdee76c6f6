#pragma once

#include <string_view>

namespace quorrin {

// Windows file-name wildcard match: "*" any run of characters, "?" one character, letters
// without regard to case (Windows-1252). "*.*" matches every name, with or without a dot.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace quorrin
