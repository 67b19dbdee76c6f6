/*
 * For example, header "Ref;Prix;" and rows "12;900;\r\n" give "Ref;Prix\r\n12;900\r\n".
 */
#include "partners/quotedfeeds/QuotedFeedText.h"

#include "platform/Ansi.h"

namespace quorrin {

std::string QuotedFeedText(std::string_view header, std::string_view finishedRows)
{
    std::string text(header);
    text += "\r\n";
    text += finishedRows;
    return ReplaceAll(text, ";\r\n", "\r\n");
}

}  // namespace quorrin
