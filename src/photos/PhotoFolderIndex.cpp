#include "photos/PhotoFolderIndex.h"

#include <algorithm>

namespace quorrin {

namespace {

// Names that reach the server's file system unchanged from a command line and a listing alike.
// Anything else (a folder separator, a character set question, blanks that a server may trim)
// is left to the server itself.
bool ListingCanAnswerFor(const std::string& fileName)
{
    if (fileName.front() == ' ' || fileName.back() == ' ') return false;
    return std::ranges::all_of(fileName, [](unsigned char c) {
        return c >= 0x20 && c < 0x7F && c != '/' && c != '\\';
    });
}

}  // namespace

bool PhotoFolderIndex::Knows(const std::string& folder) const
{
    return folders_.contains(folder);
}

void PhotoFolderIndex::Store(const std::string& folder, RemoteFolder listed)
{
    folders_[folder] = std::move(listed);
}

void PhotoFolderIndex::RecordUpload(const std::string& folder, const std::string& fileName,
                                    bool stored)
{
    uploads_[folder][fileName] = stored;
}

std::optional<PhotoFolderIndex::Answer> PhotoFolderIndex::Lookup(const std::string& folder,
                                                                 const std::string& fileName)
{
    // The server gives no time for an empty name.
    if (fileName.empty()) return Answer::Missing;
    if (const auto uploads = uploads_.find(folder); uploads != uploads_.end()) {
        if (const auto upload = uploads->second.find(fileName); upload != uploads->second.end())
            return upload->second ? Answer::Present : Answer::AskServer;
    }
    const auto known = folders_.find(folder);
    if (known == folders_.end()) return std::nullopt;
    return FromListing(known->second, fileName);
}

PhotoFolderIndex::Answer PhotoFolderIndex::FromListing(const RemoteFolder& folder,
                                                       const std::string& fileName)
{
    using State = RemoteFolder::State;
    if (folder.state == State::Unlisted || !ListingCanAnswerFor(fileName)) return Answer::AskServer;
    if (folder.state == State::Missing) return Answer::Missing;
    if (const auto kind = folder.listing.Find(fileName)) {
        if (*kind == FolderListing::Kind::File) return Answer::Present;
        if (*kind == FolderListing::Kind::Folder) return Answer::Missing;
        return Answer::AskServer;
    }
    // A server that ignores letter case finds the file under another spelling.
    if (folder.listing.HoldsIgnoringCase(fileName)) return Answer::AskServer;
    return Answer::Missing;
}

}  // namespace quorrin
