/*
 * Replaces, byte by byte, each forbidden character with "_"; the length and all other bytes stay
 * as they are.
 */
#include "partners/quotedfeeds/FeedFileName.h"

namespace quorrin {

namespace {

constexpr std::string_view kForbiddenInFileNames = "\\/:*?\"<>|";

}  // namespace

std::string FeedFileName(std::string_view name)
{
    std::string safe(name);
    for (char& c : safe) {
        if (kForbiddenInFileNames.find(c) != std::string_view::npos) c = '_';
    }
    return safe;
}

}  // namespace quorrin
