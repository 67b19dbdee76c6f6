#pragma once

namespace quorrin {

// Starts the program: the Qt main window when a display is available, console mode otherwise.
// Returns the process exit code.
int RunQuorrin(int argc, char** argv);

}  // namespace quorrin
