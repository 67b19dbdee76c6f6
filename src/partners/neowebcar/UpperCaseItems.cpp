/*
 * Keeps the upper-case items of a comma-separated list by cutting one item per pass from a view
 * over the rest of the list.
 */
#include "partners/neowebcar/UpperCaseItems.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr size_t kRestLimit = 20000;

}  // namespace

std::string UpperCaseItems(std::string_view list)
{
    std::string result;
    std::string_view rest = list;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        if (item == AnsiUpperCase(item)) {
            result += item;
            result += '|';
        }
        // When no comma is left, the whole rest is consumed and the loop ends. Otherwise the item
        // and its comma are taken off.
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
        if (rest.starts_with(' ')) rest.remove_prefix(1);
        rest = rest.substr(0, kRestLimit);
    }
    return result;
}

}  // namespace quorrin
