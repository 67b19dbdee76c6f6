#pragma once

#include <string>
#include <vector>

namespace quorrin {

// Exit codes of a run without a window.
enum ConsoleExitCode : int {
    kExportFinished = 0,
    kExportFailed = 1,  // an error ended the export, or the procedure returned without finishing
    kWrongUsage = 2,    // not exactly one parameter, or a partner name that is not accepted
};

// Runs window creation without a window: memo lines go to standard output (UTF-8) as they are
// written, the error box and message boxes to standard error. parameters are Windows-1252.
int RunConsole(const std::vector<std::string>& parameters);

}  // namespace quorrin
