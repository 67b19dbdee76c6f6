#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// A value from a document or a configuration file used as a file name: every character a
// Windows file name cannot hold (\ / : * ? " < > |) becomes "_", so that the value names one
// file inside the intended folder and never a path elsewhere. Windows-1252.
std::string ValueFileName(std::string_view value);

}  // namespace quorrin
