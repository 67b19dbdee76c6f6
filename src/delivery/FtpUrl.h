#pragma once

#include <string>

namespace quorrin {

// Where an FTP server setting points: "host" or "host:port".
struct FtpAddress {
    std::string Host;
    std::string Port = "21";
};

FtpAddress ParseFtpAddress(const std::string& setting);

// The folder reached by changing from `current` to `change`: "/x/y" is absolute, anything else
// is taken from `current` ("" stands for the login folder). Trailing slashes are dropped.
std::string JoinFtpFolder(const std::string& current, const std::string& change);

// The URL of a file (or, with an empty name, of the folder itself) in a folder as JoinFtpFolder
// gives it. Every name is percent-encoded, so blanks, "#" or "%" in a name stay names; an
// absolute folder starts with "%2F" so that the server sees it from its root.
std::string FtpUrl(const FtpAddress& address, const std::string& folder,
                   const std::string& fileName = "");

}  // namespace quorrin
