#include "partners/pvo/PvoEquipment.h"

#include "data/EquipmentCodes.h"
#include "platform/Ansi.h"

namespace quorrin {

std::string EquipmentLabels(const IXMLCursor& document, const std::string& interior,
                            const std::string& exterior, const std::string& safety)
{
    // Each list is ";"-delimited on both ends, so joining them doubles the ";" in between.
    const std::string codes = ReplaceAll(interior + exterior + safety, ";;", ";");
    return ReplaceAll(ExpandEquipmentCodes(document, codes), ", ", "||");
}

}  // namespace quorrin
