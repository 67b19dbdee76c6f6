/*
 * Replaces every occurrence of a text. The search resumes after the inserted text, so replacing
 * "a" with "aa" in "a" gives "aa" rather than looping.
 */
#include "support/Placeholders.h"

namespace quorrin::test {

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace quorrin::test
