#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// Windows compares file names without regard to case. Names on this machine are usually UTF-8
// while the program's own names are Windows-1252 bytes, so both are compared through this key:
// UTF-8 with every character Windows-1252 knows in its lower case.
std::string FileNameKey(const std::string& name);

// Windows file-name wildcard match: "*" any run of characters, "?" one character, compared
// through FileNameKey. "*.*" matches every name, with or without a dot.
bool MatchesWildcard(const std::string& name, const std::string& pattern);

// A value from outside that becomes a file name: every character a Windows file name cannot
// hold (\ / : * ? " < > | and control characters) becomes "_", so the name never reaches
// another folder.
std::string SafeFileName(std::string_view name);

}  // namespace quorrin
