#pragma once

namespace quorrin {

struct CommandLine;

// Exit codes of a run without a window.
enum ConsoleExitCode : int {
    kExportFinished = 0,
    kExportFailed = 1,  // an error ended the export, or the procedure returned without finishing
    kWrongUsage = 2,    // not exactly one parameter, a partner name that is not accepted, or an
                        // unknown option
};

// Runs window creation without a window: memo lines go to standard output (UTF-8) as they are
// written, the error box and message boxes to standard error. With --report, the run report is
// written at the end, whatever the outcome.
int RunConsole(const CommandLine& line);

}  // namespace quorrin
