#pragma once

#include <memory>
#include <string>
#include <vector>

#include "photos/ListRemoteFolder.h"
#include "photos/ListingPrefetch.h"
#include "photos/PhotoFolderIndex.h"

namespace quorrin {

class FtpClient;
class TForm1;

// The run's knowledge of the photo server's folders: each folder is listed once, ahead of the
// walk when the walk said which folders it needs, else the first time one of its files is asked
// for; the run's uploads are added as they happen.
class PhotoServerListings {
public:
    // Starts listing these folders (in the order the walk needs them) on connections of their
    // own, replacing an earlier plan.
    void Expect(const ListingPrefetch::Server& server, std::vector<std::string> folders);
    // Whether the file is in the folder, listing the folder over ftp when it is not known yet.
    PhotoFolderIndex::Answer Presence(FtpClient& ftp, const std::string& folder,
                                      const std::string& fileName);
    void RecordUpload(const std::string& folder, const std::string& fileName, bool stored);

private:
    PhotoFolderIndex index_;
    RefusedListings refused_;
    // Declared last: its connections share refused_ and stop first.
    std::unique_ptr<ListingPrefetch> prefetch_;
};

// The listings of the form's run, made on first use.
PhotoServerListings& PhotoListingsOf(TForm1& form);

}  // namespace quorrin
