#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorrin::test {

// What a finished program left: its exit code (128 + signal when a signal ended it) and the
// bytes it wrote to standard output and standard error.
struct ProgramResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Environment changes for a run: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// Runs a program (no shell) with the test's environment changed as given, and waits for it.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const EnvironmentChanges& environment = {});

}  // namespace quorrin::test
