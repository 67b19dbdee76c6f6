/*
 * Keeps the run's index of photo server folders. A folder's files are learnt once, from a
 * prefetched listing when one was planned, else by listing over the caller's connection, and every
 * later question about that folder is answered from the index without going back to the server.
 */
#include "photos/PhotoServerListings.h"

#include <memory>

#include "app/TForm1.h"

namespace quorrin {

void PhotoServerListings::Expect(const ListingPrefetch::Server& server,
                                 std::vector<std::string> folders)
{
    // Destroying the old plan first stops its connections before the new plan starts using
    // refused_.
    prefetch_.reset();
    prefetch_ = std::make_unique<ListingPrefetch>(server, std::move(folders), refused_);
}

PhotoFolderIndex::Answer PhotoServerListings::Presence(FtpClient& ftp, const std::string& folder,
                                                       const std::string& fileName)
{
    if (const auto answer = index_.Lookup(folder, fileName)) return *answer;
    std::optional<RemoteFolder> listed;
    // When the plan yields nothing for this folder, it is listed here over the caller's ftp.
    if (prefetch_) listed = prefetch_->Take(folder);
    index_.Store(folder, listed ? std::move(*listed) : ListRemoteFolder(ftp, folder, refused_));
    return *index_.Lookup(folder, fileName);
}

void PhotoServerListings::RecordUpload(const std::string& folder, const std::string& fileName,
                                       bool stored)
{
    index_.RecordUpload(folder, fileName, stored);
}

PhotoServerListings& PhotoListingsOf(TForm1& form)
{
    if (!form.PhotoListings) form.PhotoListings = std::make_shared<PhotoServerListings>();
    return *form.PhotoListings;
}

}  // namespace quorrin
