/*
 * Walks the ':'-separated PATH entries in order and reports whether any of them holds a regular
 * file of that name that this process may execute; a filesystem error on one entry only skips that
 * entry.
 */
#include "platform/ProgramSearch.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/Environment.h"

namespace quorrin {

bool ProgramOnPath(const std::string& name)
{
    std::istringstream folders(GetEnv("PATH"));
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry stands for the current folder.
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace quorrin
