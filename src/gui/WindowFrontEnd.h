#pragma once

namespace quorrin {

// Runs the Qt main window until it closes (by the close countdown or by the operator) and
// returns the message loop's exit code.
int RunWindow(int argc, char** argv);

}  // namespace quorrin
