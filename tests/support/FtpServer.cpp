#include "support/FtpServer.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorrin::test {

namespace {

std::string ReadLine(int fd)
{
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

}  // namespace

FtpServer::FtpServer(const std::filesystem::path& home, const Options& options)
    : home_(home), commandLog_(home.parent_path() / (home.filename().string() + ".ftp-commands"))
{
    std::filesystem::create_directories(home_);
    std::ofstream(commandLog_, std::ios::trunc).close();

    int portPipe[2];
    if (pipe(portPipe) != 0) throw std::runtime_error("cannot create a pipe for the FTP server");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, portPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, portPipe[0]);

    const std::string script = std::string(QUORRIN_SOURCE_DIR) + "/tests/support/ftp_server.py";
    std::vector<std::string> arguments{QUORRIN_PYTHON, script, home_.string(), commandLog_.string()};
    if (!options.RefusedCommands.empty()) {
        arguments.push_back("--refuse");
        arguments.insert(arguments.end(), options.RefusedCommands.begin(),
                         options.RefusedCommands.end());
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, QUORRIN_PYTHON, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(portPipe[1]);
    if (spawned != 0) {
        close(portPipe[0]);
        throw std::runtime_error("cannot start the FTP server");
    }
    // The server prints its port only once it listens; end of file means it died first.
    const std::string portLine = ReadLine(portPipe[0]);
    close(portPipe[0]);
    port_ = std::atoi(portLine.c_str());
    if (port_ <= 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("the FTP server did not start");
    }
}

FtpServer::~FtpServer()
{
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove(commandLog_, ignored);
}

std::string FtpServer::Host() const
{
    return "127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> FtpServer::Commands() const
{
    std::vector<std::string> commands;
    std::ifstream log(commandLog_);
    for (std::string line; std::getline(log, line);) commands.push_back(line);
    return commands;
}

std::vector<std::string> FtpServer::Commands(const std::string& verb) const
{
    std::vector<std::string> matching;
    for (const std::string& command : Commands()) {
        if (command == verb || command.starts_with(verb + " ")) matching.push_back(command);
    }
    return matching;
}

std::string FtpServer::UnusedHost()
{
    // The kernel hands out a free port; once the socket is closed nothing listens there.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace quorrin::test
