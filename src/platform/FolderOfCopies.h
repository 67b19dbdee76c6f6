#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace quorrin {

// A folder that one run fills with copies of files, one after another (a partner's photo
// copies). Its names are read once; the names the copies get are remembered, so that each copy
// finds the file it replaces without regard to letter case, as on Windows, without asking the
// disk again for every copy of a run that makes a hundred thousand of them. Only this run is
// expected to add files to the folder while the object lives.
class FolderOfCopies {
public:
    // folder: a Windows or native path of an existing folder.
    explicit FolderOfCopies(const std::string& folder);
    ~FolderOfCopies();
    FolderOfCopies(const FolderOfCopies&) = delete;
    FolderOfCopies& operator=(const FolderOfCopies&) = delete;

    struct Outcome {
        bool Copied = false;        // the copy holds every byte of the source
        bool SourceIsFile = false;  // what FileExists tells of the source
    };

    // Copies source over the file `name` of the folder, creating it when the folder has no file
    // of that name in any letter case. The copy gets the source's permissions. A source that is
    // not a file, a target that is not a file or is the source itself, and a failed write leave
    // Copied false.
    Outcome CopyInto(const std::string& source, const std::string& name);

private:
    std::string TargetName(const std::string& name) const;
    void Remember(const std::string& name);

    std::string native_;
    int folder_ = -1;  // the folder, open: copies are created in it without walking its path
    // The folder's names end to end, each closed by a NUL, found by the hash of their
    // case-insensitive key: a hundred thousand names must cost little more than their bytes.
    std::string names_;
    std::unordered_multimap<size_t, uint32_t> byKeyHash_;
};

}  // namespace quorrin
