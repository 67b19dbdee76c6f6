/*
 * Keeps the upper-case items of a comma-separated list, each followed by "||", by indexing into
 * the list rather than copying pieces of it.
 */
#include "partners/pvo/OptionCodes.h"

#include "platform/Ansi.h"

namespace quorrin {

std::string OptionCodes(std::string_view list)
{
    if (list.empty()) return "";
    std::string codes;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        const std::string_view item = list.substr(start, comma - start);
        if (AnsiUpperCase(item) == item) codes.append(item).append("||");
        // A trailing comma adds an empty item: "A,B," gives "A||B||||".
        if (comma == std::string_view::npos) return codes;
        start = comma + 1;
        if (start < list.size() && list[start] == ' ') ++start;
    }
}

}  // namespace quorrin
