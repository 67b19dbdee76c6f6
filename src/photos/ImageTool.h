#pragma once

#include <string>
#include <vector>

#include "photos/ImageCommand.h"

namespace quorrin {

struct ImageToolOutcome {
    enum class Status { Done, NotStarted, StepFailed };
    Status Result = Status::Done;
    std::string Failure;  // what went wrong (the system's text when not started), Windows-1252
};

// Runs the commands one after the other, each started directly (no shell) with the program's
// type map in the working folder, and stops at the first one that cannot be started, ends with
// an exit code other than 0, or leaves no output file.
ImageToolOutcome RunImageCommands(const std::vector<ImageCommand>& commands);

}  // namespace quorrin
