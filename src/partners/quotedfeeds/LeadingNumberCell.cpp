/*
 * Formats as a cell the number LeadingNumber finds at the start of the text, with 0 as its
 * fallback.
 */
#include "partners/quotedfeeds/LeadingNumberCell.h"

#include "data/VehicleText.h"
#include "platform/Formats.h"

namespace quorrin {

std::string LeadingNumberCell(const std::string& text)
{
    return IntToStr(LeadingNumber(text, 0));
}

}  // namespace quorrin
