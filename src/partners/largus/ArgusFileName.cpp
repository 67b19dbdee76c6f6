#include "partners/largus/ArgusFileName.h"

namespace quorrin {

namespace {

constexpr std::string_view kForbiddenInFileNames = "\\/:*?\"<>|";

}  // namespace

std::string ArgusCsvFileName(std::string_view idClient)
{
    std::string name(idClient);
    for (char& c : name) {
        if (kForbiddenInFileNames.find(c) != std::string_view::npos) c = '_';
    }
    return name + ".csv";
}

}  // namespace quorrin
