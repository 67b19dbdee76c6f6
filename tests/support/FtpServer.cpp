#include "support/FtpServer.h"

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorrin::test {

namespace {

// How the server script names a fault.
std::string FaultArgument(FtpServer::Fault fault)
{
    switch (fault) {
    case FtpServer::Fault::None: return "";
    case FtpServer::Fault::DropFirstUpload: return "drop-first-upload";
    case FtpServer::Fault::StallDownloads: return "stall-downloads";
    case FtpServer::Fault::MuteFolderChanges: return "mute-folder-changes";
    }
    return "";
}

}  // namespace

FtpServer::FtpServer(const std::filesystem::path& home, Fault fault, const Options& options)
    : home_(home), commandLog_(home.parent_path() / (home.filename().string() + ".ftp-commands"))
{
    std::filesystem::create_directories(home_);
    std::ofstream(commandLog_, std::ios::trunc).close();
    std::vector<std::string> arguments{home_.string(), commandLog_.string()};
    if (fault != Fault::None) arguments.push_back(FaultArgument(fault));
    if (!options.RefusedCommands.empty()) {
        arguments.push_back("--refuse");
        arguments.insert(arguments.end(), options.RefusedCommands.begin(),
                         options.RefusedCommands.end());
    }
    process_ = std::make_unique<ServerProcess>("ftp_server.py", arguments);
}

FtpServer::~FtpServer()
{
    process_.reset();
    std::error_code ignored;
    std::filesystem::remove(commandLog_, ignored);
}

std::string FtpServer::Host() const
{
    return "127.0.0.1:" + std::to_string(Port());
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
    // A port this process keeps bound without listening: a connection there is refused at once,
    // and no server of a test running beside this one can take the port over meanwhile.
    static const int reservedPort = [] {
        const int reserved = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(reserved, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(reserved, reinterpret_cast<sockaddr*>(&address), &length);
        return static_cast<int>(ntohs(address.sin_port));
    }();
    return "127.0.0.1:" + std::to_string(reservedPort);
}

}  // namespace quorrin::test
