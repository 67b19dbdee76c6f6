#pragma once

#include <string>
#include <vector>

namespace quorrin {

// The parameters after the program name, as Windows-1252 texts (the command line is UTF-8).
std::vector<std::string> CommandLineParameters(int argc, char** argv);

// A window can be shown: DISPLAY or WAYLAND_DISPLAY is set, or QT_QPA_PLATFORM names a platform.
bool DisplayAvailable();

}  // namespace quorrin
