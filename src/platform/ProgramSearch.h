#pragma once

#include <string>

namespace quorrin {

// True when a folder of the PATH environment variable holds an executable file of that name,
// the program a command of that name would start.
bool ProgramOnPath(const std::string& name);

}  // namespace quorrin
