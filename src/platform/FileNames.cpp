#include "platform/FileNames.h"

#include "platform/Ansi.h"

#include <optional>

namespace quorrin {

namespace {

// Greedy match with one backtrack point (the last "*"): linear in practice, never exponential.
bool Matches(std::string_view name, std::string_view pattern)
{
    size_t n = 0;
    size_t p = 0;
    size_t starPattern = std::string_view::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

namespace {

// Plain ASCII names (nearly every photo name) lower their A-Z and nothing else, whichever way
// they are read; asked for every name of folders with a hundred thousand entries.
std::optional<std::string> AsciiKey(const std::string& name)
{
    std::string key = name;
    for (char& c : key) {
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

}  // namespace

std::string FileNameKey(const std::string& name)
{
    if (auto key = AsciiKey(name)) return *std::move(key);
    if (!IsValidUtf8(name)) return AnsiToUtf8(AnsiLowerCase(name));
    std::string key;
    size_t pos = 0;
    while (pos < name.size()) {
        const auto lead = static_cast<unsigned char>(name[pos]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = name.substr(pos, length);
        const std::string ansi = Utf8ToAnsi(character);
        key += ansi == "?" && character != "?" ? character : AnsiToUtf8(AnsiLowerCase(ansi));
        pos += length;
    }
    return key;
}

bool MatchesWildcard(const std::string& name, const std::string& pattern)
{
    if (pattern == "*.*") return true;
    return Matches(FileNameKey(name), FileNameKey(pattern));
}

std::string SafeFileName(std::string_view name)
{
    constexpr std::string_view forbidden = "\\/:*?\"<>|";
    std::string safe(name);
    for (char& c : safe) {
        if (static_cast<unsigned char>(c) < 0x20 || forbidden.find(c) != std::string_view::npos)
            c = '_';
    }
    return safe;
}

}  // namespace quorrin
