#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quorrin::test {

// A real FTP server (pyftpdlib) on 127.0.0.1, on a free port, serving a folder of the test as
// the home folder of two users: WriterUser may read and write, ReaderUser may only read (both
// with Password). It listens once the constructor returns and is stopped by the destructor.
// What the server received is simply what lies in Home(); Commands() lists the commands.
class FtpServer {
public:
    static constexpr const char* WriterUser = "writer";
    static constexpr const char* ReaderUser = "reader";
    static constexpr const char* Password = "secret";

    struct Options {
        // Commands the server answers as unknown ("MLSD", "NLST"), as servers without them do.
        std::vector<std::string> RefusedCommands;
    };

    explicit FtpServer(const std::filesystem::path& home, const Options& options = {});
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    int Port() const { return port_; }
    // "127.0.0.1:<port>", the form a server setting takes.
    std::string Host() const;
    const std::filesystem::path& Home() const { return home_; }
    // Every command line received so far, in order ("USER writer", "CWD /x", "STOR feed.zip").
    std::vector<std::string> Commands() const;
    // Commands() that start with the given verb ("CWD", "USER", "STOR").
    std::vector<std::string> Commands(const std::string& verb) const;
    // A "host:port" where nothing listens, for connection failures.
    static std::string UnusedHost();

private:
    std::filesystem::path home_;
    std::filesystem::path commandLog_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace quorrin::test
