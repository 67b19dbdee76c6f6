#include "partners/quotedfeeds/FlaggedLabels.h"

#include "data/EquipmentCodes.h"

namespace quorrin {

std::string FlaggedLabels(const IXMLCursor& document, std::string_view keywords,
                          std::initializer_list<std::string_view> codes)
{
    std::string flagged = ";";
    for (std::string_view code : codes) {
        if (EquipmentFlag(keywords, code) != "1") continue;
        flagged += code;
        flagged += ';';
    }
    return ExpandEquipmentCodes(document, flagged);
}

}  // namespace quorrin
