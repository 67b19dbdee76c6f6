#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ServerProcess.h"

namespace quorrin::test {

// A real FTP server (pyftpdlib) on 127.0.0.1, on a free port, serving a folder of the test as
// the home folder of two users: WriterUser may read and write, ReaderUser may only read (both
// with Password). It listens once the constructor returns and is stopped by the destructor.
// What the server received is simply what lies in Home(); Commands() lists the commands.
// A fault makes it misbehave the way broken servers do.
class FtpServer {
public:
    enum class Fault {
        None,
        DropFirstUpload,     // closes the connection when the first upload's data arrives and
                             // keeps nothing of that file
        StallDownloads,      // announces every download and then never sends a byte
        MuteFolderChanges,   // never answers CWD
    };

    static constexpr const char* WriterUser = "writer";
    static constexpr const char* ReaderUser = "reader";
    static constexpr const char* Password = "secret";

    struct Options {
        // Commands the server answers as unknown ("MLSD", "NLST"), as servers without them do.
        std::vector<std::string> RefusedCommands;
    };

    explicit FtpServer(const std::filesystem::path& home, Fault fault = Fault::None,
                       const Options& options = {});
    FtpServer(const std::filesystem::path& home, const Options& options)
        : FtpServer(home, Fault::None, options)
    {
    }
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    int Port() const { return process_->Port(); }
    // "127.0.0.1:<port>", the form a server setting takes.
    std::string Host() const;
    const std::filesystem::path& Home() const { return home_; }
    // Every command line received so far, in order ("USER writer", "CWD /x", "STOR feed.zip").
    std::vector<std::string> Commands() const;
    // Commands() that start with the given verb ("CWD", "USER", "STOR").
    std::vector<std::string> Commands(const std::string& verb) const;
    // A "host:port" where nothing listens, for connection failures; the port stays reserved for
    // the life of the test process.
    static std::string UnusedHost();

private:
    std::filesystem::path home_;
    std::filesystem::path commandLog_;
    std::unique_ptr<ServerProcess> process_;
};

}  // namespace quorrin::test
