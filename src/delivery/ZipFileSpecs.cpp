/*
 * Turns file specs into pairs of resolved native path and entry name, expanding a wildcard in a
 * spec's last part through a folder listing.
 */
#include "delivery/ZipFileSpecs.h"

#include "platform/Files.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

bool HasWildcard(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

void AddFolderMatches(const std::string& spec, std::vector<ZipSource>& sources)
{
    const std::string folder = ExtractFileDir(spec);
    // A spec without a folder, such as "*.jpg", lists the current folder.
    const std::string nativeFolder = ResolvePath(folder.empty() ? "." : folder);
    for (const FolderEntry& entry : ListFolderWithoutSizes(spec)) {
        // Subfolders that the wildcard matches are skipped.
        if (entry.IsDirectory) continue;
        sources.push_back({nativeFolder + "/" + entry.Name, entry.Name});
    }
}

}  // namespace

std::vector<ZipSource> ExpandFileSpecs(const std::vector<std::string>& fileSpecs)
{
    std::vector<ZipSource> sources;
    for (const std::string& spec : fileSpecs) {
        if (HasWildcard(ExtractFileName(spec))) {
            AddFolderMatches(spec, sources);
        } else if (FileExists(spec)) {
            const std::string nativePath = ResolvePath(spec);
            sources.push_back({nativePath, ExtractFileName(nativePath)});
        }
    }
    return sources;
}

}  // namespace quorrin
