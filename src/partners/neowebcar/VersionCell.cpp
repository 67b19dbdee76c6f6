/*
 * Takes the model's name out of a version text to make the Version cell.
 */
#include "partners/neowebcar/VersionCell.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr size_t kTrimmedLength = 100;

}  // namespace

std::string VersionCell(std::string_view version, std::string_view model)
{
    if (model.empty() || version.find(model) == std::string_view::npos) return std::string(version);
    std::string text(version);
    text.erase(AnsiPosNoCase(text, model), model.size());
    // Removing a middle word leaves two blanks: "Sport Clio RS" with "Clio" becomes "Sport  RS",
    // then "Sport RS".
    text = ReplaceAll(text, "  ", " ");
    if (text.starts_with(' ')) return text.substr(1, kTrimmedLength);
    return text;
}

}  // namespace quorrin
