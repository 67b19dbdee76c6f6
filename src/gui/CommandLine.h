#pragma once

#include <string>
#include <vector>

namespace quorrin {

// The command line: options beginning with "--" are taken out first, so that the rest is the
// one-parameter partner choice the run driver counts.
struct CommandLine {
    std::vector<std::string> Parameters;  // Windows-1252, as the run driver takes them
    bool DryRun = false;
    bool Help = false;
    bool Version = false;
    std::string ReportPath;     // native path (UTF-8), "" without --report
    std::string UnknownOption;  // the first option not understood, "" when all are
};

CommandLine ParseCommandLine(int argc, char** argv);

// What --help prints.
std::string CommandLineHelp();

// A window can be shown: DISPLAY or WAYLAND_DISPLAY is set, or QT_QPA_PLATFORM names a platform.
bool DisplayAvailable();

}  // namespace quorrin
