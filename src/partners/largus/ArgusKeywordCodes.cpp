/*
 * Matches keyword tables against text by substring after lowering both with AnsiLowerCase;
 * ArgusCodesFound walks the rows, and AnyKeywordIn stops at a row's first hit.
 */
#include "partners/largus/ArgusKeywordCodes.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

// The text is folded once for every keyword of the table.
bool AnyKeywordIn(std::string_view foldedText, const ArgusKeywordCode& row)
{
    for (std::string_view keyword : row.Keywords) {
        // Empty slots are skipped, because find with an empty keyword succeeds on any text.
        if (!keyword.empty() && foldedText.find(AnsiLowerCase(keyword)) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace

std::string ArgusCodesFound(std::string_view text, std::span<const ArgusKeywordCode> table)
{
    const std::string foldedText = AnsiLowerCase(text);
    std::string codes;
    for (const ArgusKeywordCode& row : table) {
        if (!AnyKeywordIn(foldedText, row)) continue;
        if (!codes.empty()) codes += ',';
        codes += row.Code;
    }
    return codes;
}

}  // namespace quorrin
