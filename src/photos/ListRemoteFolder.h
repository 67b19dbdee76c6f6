#pragma once

#include <atomic>
#include <string>

#include "photos/FolderListing.h"

namespace quorrin {

class FtpClient;

// Which listing commands the photo server refused so far in the run; shared by every
// connection that lists, so that a refused command is not tried again for each folder.
struct RefusedListings {
    std::atomic<bool> Machine = false;  // MLSD
    std::atomic<bool> Names = false;    // NLST
};

struct RemoteFolder {
    enum class State {
        Listed,
        // Missing, or its listing failed.
        Missing,
        // The server knows no listing command.
        Unlisted,
    };
    State state = State::Missing;
    FolderListing listing;
};

// Lists a remote folder over an open connection: a machine listing, or a name listing from a
// server that refuses machine listings. Never throws.
RemoteFolder ListRemoteFolder(FtpClient& ftp, const std::string& folder, RefusedListings& refused);

}  // namespace quorrin
