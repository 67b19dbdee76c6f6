/*
 * Spawns a program directly with posix_spawnp and polls for its end instead of blocking, so the
 * caller's window messages keep being handled while it runs. The child's environment is this
 * process's environ with the requested entries swapped in. Argument and environment texts live in
 * local vectors whose data pointers form the null-terminated arrays that posix_spawnp takes. A
 * failed start or wait throws Error with the strerror text; otherwise the wait status becomes a
 * shell-style exit code.
 */
#include "platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/Error.h"
#include "platform/MessagePump.h"

extern char** environ;

namespace quorrin {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

int ExitCodeOf(int status)
{
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A signal-ended child maps as a shell reports it: killed by signal 9 gives 128 + 9 = 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// This process's environment, where each entry of `changes` replaces the entry of its name.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string current = *entry;
        bool replaced = false;
        // Names compare up to the first '=', so a change "PATH=/bin" drops the inherited PATH
        // entry; the changes are then appended in their given order.
        for (const std::string& change : changes) replaced = replaced || NameOf(change) == NameOf(current);
        if (!replaced) entries.push_back(current);
    }
    entries.insert(entries.end(), changes.begin(), changes.end());
    return entries;
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    // The pointers point into texts, so texts must outlive the result and must not be resized;
    // RunAndWait keeps both string vectors as locals for this.
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

int RunAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    if (argv.empty()) throw Error(std::strerror(EINVAL));
    std::vector<std::string> argumentTexts = argv;
    std::vector<std::string> environmentTexts = ChildEnvironment(environment);
    const std::vector<char*> arguments = NullTerminated(argumentTexts);
    const std::vector<char*> childEnvironment = NullTerminated(environmentTexts);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(),
                                   childEnvironment.data());
    if (error != 0) throw Error(std::strerror(error));

    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return ExitCodeOf(status);
        // EINTR just retries on the next turn, and done == 0 means the child is still running.
        if (done < 0 && errno != EINTR) throw Error(std::strerror(errno));
        ProcessMessages();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace quorrin
