/*
 * Reads environment variables and the running executable's location from /proc/self/exe, giving ""
 * when either is unavailable.
 */
#include "platform/Environment.h"

#include <cstdlib>
#include <filesystem>

namespace quorrin {

std::string GetEnv(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::string ExecutablePath()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "" : path.string();
}

std::string ExecutableFolder()
{
    // An empty path gives an empty folder.
    return std::filesystem::path(ExecutablePath()).parent_path().string();
}

}  // namespace quorrin
