#pragma once

namespace quorrin {

struct CommandLine;

// Runs the Qt main window until it closes (by the close countdown or by the operator) and
// returns the message loop's exit code. With --report, the report of the run is written when the
// window has closed.
int RunWindow(int argc, char** argv, const CommandLine& line);

}  // namespace quorrin
