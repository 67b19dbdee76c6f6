#include "partners/largus/ArgusKeywordCodes.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

bool AnyKeywordIn(std::string_view text, const ArgusKeywordCode& row)
{
    for (std::string_view keyword : row.Keywords) {
        if (!keyword.empty() && AnsiPosNoCase(text, keyword) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

std::string ArgusCodesFound(std::string_view text, std::span<const ArgusKeywordCode> table)
{
    std::string codes;
    for (const ArgusKeywordCode& row : table) {
        if (!AnyKeywordIn(text, row)) continue;
        if (!codes.empty()) codes += ',';
        codes += row.Code;
    }
    return codes;
}

}  // namespace quorrin
