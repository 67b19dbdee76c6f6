#pragma once

#include <cstdint>
#include <string>

namespace quorrin {

// What FileAgeMs answers for a file that is missing or whose last write is not in the past.
inline constexpr int64_t kUnknownFileAgeMs = 2327;

// Milliseconds from the file's last write to now (Windows or native path).
int64_t FileAgeMs(const std::string& path);

}  // namespace quorrin
