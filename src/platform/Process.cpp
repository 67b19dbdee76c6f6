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
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

int RunAndWait(const std::vector<std::string>& argv)
{
    if (argv.empty()) throw Error(std::strerror(EINVAL));
    std::vector<char*> arguments;
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (error != 0) throw Error(std::strerror(error));

    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return ExitCodeOf(status);
        if (done < 0 && errno != EINTR) throw Error(std::strerror(errno));
        ProcessMessages();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace quorrin
