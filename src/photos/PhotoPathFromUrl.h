#pragma once

#include <string>

namespace quorrin {

// The photo name inside a photo URL: a value starting with "http://www" (any case) loses its
// scheme and host, that is everything up to and including the first "/" after its tenth
// character. A URL without such a "/" names no photo and gives "". Any other value is already
// a photo name and comes back unchanged.
std::string PhotoPathFromUrl(const std::string& value);

}  // namespace quorrin
