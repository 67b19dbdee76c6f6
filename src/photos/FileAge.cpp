/*
 * Measures the time since a file's last write, falling back on kUnknownFileAgeMs when that time
 * cannot be read.
 */
#include "photos/FileAge.h"

#include <chrono>
#include <filesystem>

#include "platform/Paths.h"

namespace quorrin {

int64_t FileAgeMs(const std::string& path)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(ResolvePath(path), error);
    if (error) return kUnknownFileAgeMs;
    const auto age = std::filesystem::file_time_type::clock::now() - written;
    // A write time at or after now, such as under clock skew, also gives the fixed value rather
    // than zero or a negative age.
    if (age <= age.zero()) return kUnknownFileAgeMs;
    return std::chrono::duration_cast<std::chrono::milliseconds>(age).count();
}

}  // namespace quorrin
