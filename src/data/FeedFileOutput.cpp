/*
 * Writes a feed by creating any missing parent folders and then replacing the file whole, and
 * reports a file's size through a folder listing.
 */
#include "data/FeedFileOutput.h"

#include <filesystem>
#include <system_error>

#include "data/FileReplacement.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

void CreateMissingFolders(const std::string& fileName)
{
    const std::string folder = ExtractFileDir(fileName);
    // A bare file name has no folder to create.
    if (folder.empty() || DirectoryExists(folder)) return;
    std::error_code error;
    std::filesystem::create_directories(ResolvePath(folder), error);
    if (error) throw Error(CannotCreateFileMessage(fileName, error.message()));
}

}  // namespace

void WriteAnsiStringToFile(std::string_view text, const std::string& fileName)
{
    CreateMissingFolders(fileName);
    ReplaceFile(fileName, text);
}

int64_t FileSizeOf(const std::string& fileName)
{
    // Any exception from the listing reads the same as no match: -1.
    try {
        const std::vector<FolderEntry> found = ListFolder(fileName);
        return found.empty() ? -1 : found.front().Size;
    } catch (...) {
        return -1;
    }
}

}  // namespace quorrin
