/*
 * Starts one Python server script from the source tree and waits until it listens. The child's
 * standard output is a pipe; the constructor reads the first line from it and takes it as the
 * port. If the child exits before printing, the line is empty and becomes port 0, so the child is
 * killed and reaped and an error is thrown. The destructor sends SIGTERM and reaps the child.
 */
#include "support/ServerProcess.h"

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorrin::test {

namespace {

// Reads one byte at a time so that nothing past the newline is consumed. Stops at end of file or
// on a read error, returning what it has so far.
std::string ReadLine(int fd)
{
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& script, const std::vector<std::string>& arguments)
{
    int portPipe[2];
    if (pipe(portPipe) != 0) throw std::runtime_error("cannot create a pipe for " + script);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, portPipe[1], STDOUT_FILENO);
    // In the child, the read end is closed. The parent closes the write end below, so the parent's
    // read gets end of file once the child is gone.
    posix_spawn_file_actions_addclose(&actions, portPipe[0]);

    const std::string scriptPath = std::string(QUORRIN_SOURCE_DIR) + "/tests/support/" + script;
    std::vector<char*> argv = {const_cast<char*>(QUORRIN_PYTHON),
                               const_cast<char*>(scriptPath.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, QUORRIN_PYTHON, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(portPipe[1]);
    if (spawned != 0) {
        close(portPipe[0]);
        throw std::runtime_error("cannot start " + script);
    }
    // The server prints its port only once it listens; end of file means it died first.
    const std::string portLine = ReadLine(portPipe[0]);
    close(portPipe[0]);
    // atoi yields 0 for an empty or non-numeric line, and the check below treats that as a failed
    // start.
    port_ = std::atoi(portLine.c_str());
    if (port_ <= 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error(script + " did not start");
    }
}

ServerProcess::~ServerProcess()
{
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace quorrin::test
