/*
 * Strips the scheme and host from a photo URL, leaving its photo name.
 */
#include "photos/PhotoPathFromUrl.h"

#include "platform/Ansi.h"

namespace quorrin {

std::string PhotoPathFromUrl(const std::string& value) {
    constexpr size_t prefixLength = 10;
    if (AnsiUpperCase(value.substr(0, prefixLength)) != "HTTP://WWW") return value;
    const size_t hostEnd = value.find('/', prefixLength);
    if (hostEnd == std::string::npos) return {};
    return value.substr(hostEnd + 1);
}

}  // namespace quorrin
