#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "photos/ListRemoteFolder.h"

namespace quorrin {

// Lists photo server folders ahead of the walk that needs them, on a few connections of its
// own, so that the walk does not wait for each listing in turn. It runs at most a window of
// folders ahead of the furthest one taken. A connection that cannot be opened or is lost gives
// its folder back: the walk then lists that one itself, so a prefetch failure never reads as a
// missing folder.
class ListingPrefetch {
public:
    struct Server {
        std::string Host;
        std::string User;
        std::string Password;
    };
    static constexpr int MaxConnections = 4;
    static constexpr size_t Window = 64;

    // folders: in the order the walk will need them, each once.
    ListingPrefetch(Server server, std::vector<std::string> folders, RefusedListings& refused);
    // Stops the connections once their listing in progress is done.
    ~ListingPrefetch();
    ListingPrefetch(const ListingPrefetch&) = delete;
    ListingPrefetch& operator=(const ListingPrefetch&) = delete;

    // The folder's listing, waiting for it while a connection of the prefetch is still there to
    // take it; nothing for a folder that is not planned, or that no connection could list (the
    // caller lists it then).
    std::optional<RemoteFolder> Take(const std::string& folder);

private:
    enum class Slot { Waiting, Listing, Listed, Taken };

    // One connection's life: connected, it lists folders until the work is over or it is lost.
    void Work();
    void ListFolders();
    // The next waiting folder inside the window, claimed; nothing when the work is over.
    std::optional<size_t> Claim();

    Server server_;
    std::vector<std::string> folders_;
    std::unordered_map<std::string, size_t> positions_;
    RefusedListings& refused_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Slot> slots_;
    std::vector<RemoteFolder> listings_;
    size_t next_ = 0;
    size_t furthestTaken_ = 0;
    // The first listing runs alone: it learns which listing commands the server refuses, so
    // that the others do not all try them.
    bool firstListed_ = false;
    int listingNow_ = 0;
    int connectionsOpen_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> connections_;
};

}  // namespace quorrin
