/*
 * Splits text at newlines with getline. A final "\n" adds no empty line: "a\n\nb\n" gives "a", ""
 * and "b", and empty text gives no lines.
 */
#include "support/TextLines.h"

#include <sstream>

namespace quorrin::test {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> LinesWithoutCr(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
}

}  // namespace quorrin::test
