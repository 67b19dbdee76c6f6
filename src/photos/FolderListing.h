#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorrin {

// What one listing of a remote folder says about the names in it.
class FolderListing {
public:
    enum class Kind {
        File,
        Folder,
        // A machine listing entry of another type (a link, a device): only the server can say
        // whether it answers for it like for a file.
        Other,
    };

    using Entry = std::pair<std::string, Kind>;

    FolderListing() = default;
    explicit FolderListing(std::vector<Entry> entries);

    // What the listing says of exactly this name; nothing when it does not hold it.
    std::optional<Kind> Find(const std::string& name) const;
    // Whether a listed name equals this one when ASCII letter case is ignored.
    bool HoldsIgnoringCase(const std::string& name) const;

private:
    // Sorted by name, no spare room: a run keeps the listings of every folder it walks.
    std::vector<Entry> entries_;
};

// Reads a machine listing (MLSD): one "fact=value;...; name" line per entry, the entry's type
// in its "type" fact.
FolderListing ParseMachineListing(const std::string& text);

// Reads a name listing (NLST): one name per line, possibly after a folder part that is dropped.
// A name listing does not tell files from folders; every name counts as a file.
FolderListing ParseNameListing(const std::string& text);

}  // namespace quorrin
