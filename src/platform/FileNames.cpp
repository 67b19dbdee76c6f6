#include "platform/Wildcard.h"

#include "platform/Ansi.h"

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

bool MatchesWildcard(std::string_view name, std::string_view pattern)
{
    if (pattern == "*.*") return true;
    return Matches(AnsiLowerCase(name), AnsiLowerCase(pattern));
}

}  // namespace quorrin
