/*
 * Turns flags in a keyword list into equipment labels. Codes that EquipmentFlag reports as "1"
 * form a ";"-delimited list, which ExpandEquipmentCodes then labels. The wrappers only fix which
 * codes each cell checks.
 */
#include "partners/quotedfeeds/FlaggedLabels.h"

#include "data/EquipmentCodes.h"

namespace quorrin {

std::string FlaggedLabels(const IXMLCursor& document, std::string_view keywords,
                          std::initializer_list<std::string_view> codes)
{
    // The list opens with ";" and each code closes with one. Clim and ClimAuto flagged give
    // ";Clim;ClimAuto;", and nothing flagged gives ";" alone.
    std::string flagged = ";";
    for (std::string_view code : codes) {
        if (EquipmentFlag(keywords, code) != "1") continue;
        flagged += code;
        flagged += ';';
    }
    return ExpandEquipmentCodes(document, flagged);
}

std::string AudioLabels(const IXMLCursor& document, std::string_view interior)
{
    return FlaggedLabels(document, interior, {"RadCD", "RadMP3", "RadCass"});
}

std::string SunroofLabels(const IXMLCursor& document, std::string_view interior)
{
    return FlaggedLabels(document, interior, {"ToitOuvr"});
}

std::string AirConditioningLabels(const IXMLCursor& document, std::string_view interior)
{
    return FlaggedLabels(document, interior, {"Clim", "ClimAuto"});
}

}  // namespace quorrin
