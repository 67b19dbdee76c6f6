/*
 * Runs a few FTP connections on their own threads, each claiming folders in walk order through
 * Claim. Each listing is stored in a slot that Take hands back to the walk. One mutex guards the
 * slots and counters, and one condition variable wakes both the connections and Take.
 */
#include "photos/ListingPrefetch.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "delivery/FtpClient.h"
#include "platform/MessagePump.h"

namespace quorrin {

ListingPrefetch::ListingPrefetch(Server server, std::vector<std::string> folders,
                                 RefusedListings& refused)
    : server_(std::move(server)), folders_(std::move(folders)), refused_(refused),
      slots_(folders_.size(), Slot::Waiting), listings_(folders_.size())
{
    // positions_ is filled here and never changed later, so Take reads it without the lock.
    for (size_t position = 0; position < folders_.size(); ++position) positions_[folders_[position]] = position;
    // The count is set before any thread starts, so each Work decrement is matched. For 2 folders
    // it is min(4, 2) = 2.
    connectionsOpen_ = static_cast<int>(std::min<size_t>(MaxConnections, folders_.size()));
    for (int i = 0; i < connectionsOpen_; ++i) connections_.emplace_back([this] { Work(); });
}

ListingPrefetch::~ListingPrefetch()
{
    {
        std::lock_guard lock(mutex_);
        // A connection already listing finishes that folder; the next Claim returns nothing.
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& connection : connections_) connection.join();
}

std::optional<size_t> ListingPrefetch::Claim()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        while (next_ < folders_.size() && slots_[next_] != Slot::Waiting) ++next_;
        if (stopping_ || next_ >= folders_.size()) return std::nullopt;
        // Until one listing succeeds, a connection waits while another is already listing. The
        // first listing therefore runs alone.
        const bool probing = !firstListed_ && listingNow_ > 0;
        // furthestTaken_ starts at 0, so folders 0 to 64 can be claimed at first. Taking folder 10
        // opens them up to 74.
        if (!probing && next_ <= furthestTaken_ + Window) {
            slots_[next_] = Slot::Listing;
            ++listingNow_;
            return next_++;
        }
        changed_.wait(lock);
    }
}

void ListingPrefetch::Work()
{
    ListFolders();
    {
        std::lock_guard lock(mutex_);
        // Once no connection remains, Take stops waiting for folders still Waiting.
        --connectionsOpen_;
    }
    changed_.notify_all();
}

void ListingPrefetch::ListFolders()
{
    // Off the window's thread: no status lines, no window messages.
    FtpClient ftp({}, FtpClient::Pumping::None);
    ftp.Host = server_.Host;
    ftp.Username = server_.User;
    ftp.Password = server_.Password;
    try {
        ftp.Connect();
    } catch (const std::exception&) {
        // A failed connect claims nothing and leaves every folder to the other connections or the
        // walk.
        return;
    }
    while (const auto position = Claim()) {
        RemoteFolder listed = ListRemoteFolder(ftp, folders_[*position], refused_);
        // Missing together with a dropped connection is taken as a lost connection, not as a
        // missing folder.
        const bool connectionLost = listed.state == RemoteFolder::State::Missing && !ftp.Connected();
        {
            std::lock_guard lock(mutex_);
            --listingNow_;
            if (connectionLost) {
                slots_[*position] = Slot::Waiting;
                // The folder goes back to Waiting and next_ is rewound, so another connection can
                // claim it.
                next_ = std::min(next_, *position);
            } else {
                listings_[*position] = std::move(listed);
                slots_[*position] = Slot::Listed;
                // This releases the probing rule in Claim for every connection.
                firstListed_ = true;
            }
        }
        changed_.notify_all();
        if (connectionLost) return;
    }
}

std::optional<RemoteFolder> ListingPrefetch::Take(const std::string& folder)
{
    const auto found = positions_.find(folder);
    if (found == positions_.end()) return std::nullopt;
    const size_t position = found->second;
    std::unique_lock lock(mutex_);
    // Moving the window forward lets waiting connections claim further folders, hence the notify.
    furthestTaken_ = std::max(furthestTaken_, position);
    changed_.notify_all();
    while (slots_[position] == Slot::Listing ||
           (slots_[position] == Slot::Waiting && connectionsOpen_ > 0)) {
        // The wait is bounded to 50 ms so the message pump keeps running even with no notify.
        changed_.wait_for(lock, std::chrono::milliseconds(50));
        // The window keeps painting while a listing comes in.
        lock.unlock();
        ProcessMessages();
        lock.lock();
    }
    const bool listed = slots_[position] == Slot::Listed;
    // The slot is marked Taken even when it holds no listing. Claim then skips it, and a second
    // Take of the same folder returns nothing.
    slots_[position] = Slot::Taken;
    if (!listed) return std::nullopt;
    return std::move(listings_[position]);
}

}  // namespace quorrin
