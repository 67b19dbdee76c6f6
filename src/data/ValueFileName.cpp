/*
 * Turns a value into a single file name by replacing each byte that a Windows file name forbids
 * with "_".
 */
#include "data/ValueFileName.h"

namespace quorrin {

namespace {

constexpr std::string_view kForbiddenInFileNames = "\\/:*?\"<>|";

}  // namespace

std::string ValueFileName(std::string_view value)
{
    std::string name(value);
    for (char& c : name)
        if (kForbiddenInFileNames.find(c) != std::string_view::npos) c = '_';
    return name;
}

}  // namespace quorrin
