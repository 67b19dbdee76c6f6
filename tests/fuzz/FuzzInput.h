#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorrin::fuzz {

// The fuzzer's bytes as a text.
inline std::string_view AsText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Splits the input at NUL bytes into at least `count` parts (missing ones empty), so that one
// input can carry several arguments.
inline std::vector<std::string_view> Parts(const uint8_t* data, size_t size, size_t count)
{
    std::vector<std::string_view> parts;
    std::string_view text = AsText(data, size);
    while (parts.size() + 1 < count) {
        const size_t nul = text.find('\0');
        if (nul == std::string_view::npos) break;
        parts.push_back(text.substr(0, nul));
        text.remove_prefix(nul + 1);
    }
    parts.push_back(text);
    parts.resize(count);
    return parts;
}

// The input written to a file of this process's own, for readers that take a path.
std::string WriteScratchFile(const uint8_t* data, size_t size);

}  // namespace quorrin::fuzz
