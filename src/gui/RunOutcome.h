#pragma once

#include <cstddef>

namespace quorrin {

class TForm1;
struct CommandLine;

// The process exit code of a run (see ConsoleExitCode).
int RunExitCode(const TForm1& form, std::size_t parameterCount);

// Writes the run report when --report asked for one; a report that cannot be written is said on
// standard error and leaves the exit code as it is.
void WriteRequestedReport(const TForm1& form, const CommandLine& line, int exitCode);

}  // namespace quorrin
