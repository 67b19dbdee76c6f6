#pragma once

#include <map>
#include <optional>
#include <string>

#include "photos/ListRemoteFolder.h"

namespace quorrin {

// What this run knows of the photo server's folders: one listing per folder, taken once and
// kept in step with the run's own uploads. It answers presence exactly as asking the server for
// the file's modification time would, and says so where a listing cannot tell.
class PhotoFolderIndex {
public:
    enum class Answer { Present, Missing, AskServer };

    // Whether the folder's listing has been taken (or found impossible) in this run.
    bool Knows(const std::string& folder) const;
    void Store(const std::string& folder, RemoteFolder listed);
    // An upload into the folder, whether listed yet or not; a failed one may have left a file.
    void RecordUpload(const std::string& folder, const std::string& fileName, bool stored);

    // Whether a file of the folder is on the server; nothing while the folder is not known.
    std::optional<Answer> Lookup(const std::string& folder, const std::string& fileName);

private:
    static Answer FromListing(const RemoteFolder& folder, const std::string& fileName);

    std::map<std::string, RemoteFolder> folders_;
    // folder -> file name -> whether its upload succeeded.
    std::map<std::string, std::map<std::string, bool>> uploads_;
};

}  // namespace quorrin
