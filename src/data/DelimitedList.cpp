/*
 * Tests whole-item membership in a semicolon-delimited list by scanning item boundaries.
 */
#include "data/DelimitedList.h"

namespace quorrin {

bool ListHoldsItem(std::string_view list, std::string_view item)
{
    if (item.empty()) return false;
    size_t start = 0;
    for (;;) {
        const size_t end = list.find(';', start);
        // At the last item end is npos, so substr takes the rest.
        if (list.substr(start, end - start) == item) return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

}  // namespace quorrin
