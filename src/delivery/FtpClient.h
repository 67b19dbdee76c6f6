#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "delivery/NetworkTimeouts.h"

namespace quorrin {

// One FTP connection (passive mode, login at connect) that stays open between operations.
// Every reply line of the server is handed to the status handler unchanged.
// Failing operations throw quorrin::Error with the client library's text.
class FtpClient {
public:
    using StatusHandler = std::function<void(const std::string& line)>;
    // Whether the window's messages are processed while a transfer runs: not on a connection
    // that works off the window's thread.
    enum class Pumping { WindowMessages, None };

    explicit FtpClient(StatusHandler onStatus = {}, Pumping pumping = Pumping::WindowMessages);
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Connection parameters, read at Connect. Host may carry a port as "host:port" (21 otherwise).
    std::string Host;
    std::string Username;
    std::string Password;
    // A connection, a reply or a transfer that takes longer fails like a refused one.
    NetworkTimeouts Timeouts;

    // Opens a new connection and logs in (closing an open one first); throws when the server
    // cannot be reached or refuses the login.
    void Connect();
    // True while the logged-in connection is open; false once the server has closed it.
    bool Connected() const;
    void Disconnect();

    // Folder changes: "/x/y" is absolute, anything else is relative to the current folder
    // (the login folder after Connect). An empty folder changes nothing.
    void ChangeDir(const std::string& folder);
    // Creates a folder ("/x/y" absolute, else in the current folder); throws with the server's
    // reply when it refuses.
    void MakeDir(const std::string& folder);
    // Local paths are native paths; remote names are relative to the current folder.
    // Stores the file, replacing a remote file of that name.
    void Put(const std::string& localPath, const std::string& remoteName);
    // Retrieves without overwriting an existing local file and without resuming; a failed
    // retrieve leaves no local file.
    void Get(const std::string& remoteName, const std::string& localPath);
    // Modification time by MDTM as "yyyymmddhhnnss"; nothing when the reply is not 213.
    std::optional<std::string> FileDate(const std::string& remoteName);
    // The text of a folder listing by a listing command ("MLSD", "NLST") that names the folder
    // ("/x/y" absolute, else from the current folder) as its argument, so the current folder
    // stays. Nothing when the server does not know the command; throws when the listing fails
    // otherwise (a missing folder, a lost connection).
    std::optional<std::string> ListFolder(const std::string& command, const std::string& folder);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quorrin
