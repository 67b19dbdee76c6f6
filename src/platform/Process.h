#pragma once

#include <string>
#include <vector>

namespace quorrin {

// Starts argv[0] (looked up on PATH) with the given arguments, no shell in between, and waits
// for it, processing window messages every 50 ms while it runs. The program gets this
// process's environment with the "NAME=value" entries of `environment` set in it. Returns its
// exit code (128 + signal number when a signal ended it). Throws Error with the system's text
// when the program cannot be started.
int RunAndWait(const std::vector<std::string>& argv,
               const std::vector<std::string>& environment = {});

}  // namespace quorrin
