/*
 * Runs a program directly with posix_spawn, without a shell, and collects what it leaves. Standard
 * input reads /dev/null. Standard output and standard error go to two files in a private TempDir,
 * which are read back after the child has been reaped. The child's environment is this process's
 * environment with the requested names dropped, then the new values appended. An exit caused by a
 * signal is reported as 128 plus the signal number.
 */
#include "support/ProgramRun.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>

#include "support/TempDir.h"

extern char** environ;

namespace quorrin::test {

namespace {

// Drops every inherited variable whose name appears in the changes, whether it is being set or
// removed, so a changed name never appears twice. Then appends only the entries that carry a
// value.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (!changes.count(name)) result.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (value) result.push_back(name + "=" + *value);
    }
    return result;
}

// Takes the strings by non-const reference because only a non-const string's data() gives char*.
// The pointers stay valid only while the strings are alive and unchanged. The trailing null ends
// the argv or envp array.
std::vector<char*> CStrings(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

int ExitCodeOf(int status)
{
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // For example, a child killed by signal 9 gives 137. A status that is neither an exit nor a
    // signal gives -1.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const EnvironmentChanges& environment)
{
    TempDir capture;
    const std::string outPath = (capture.Path() / "out").string();
    const std::string errPath = (capture.Path() / "err").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The capture folder is new, so the files start empty and no truncation is needed.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);

    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = ChangedEnvironment(environment);
    auto argvPointers = CStrings(argv);
    auto envpPointers = CStrings(envp);

    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, program.c_str(), &actions, nullptr,
                                       argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawnError));
    }
    int status = 0;
    // Retries only when a signal interrupts the wait. Any other failure leaves status at 0.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Both files are read here, before capture is destroyed at the end of the function.
    return ProgramResult{ExitCodeOf(status), TempDir::Read(outPath), TempDir::Read(errPath)};
}

}  // namespace quorrin::test
