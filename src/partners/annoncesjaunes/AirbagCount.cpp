/*
 * Adds up airbags from equipment flags. Each flag that reads "1" adds its count, so all three
 * flags set gives 1 + 1 + 2 = 4.
 */
#include "partners/annoncesjaunes/AirbagCount.h"

#include "data/EquipmentCodes.h"

namespace quorrin {

namespace {

int32_t IfFlagged(std::string_view keywords, std::string_view keyword, int32_t count)
{
    return EquipmentFlag(keywords, keyword) == "1" ? count : 0;
}

}  // namespace

int32_t AirbagCount(std::string_view safetyKeywords)
{
    return IfFlagged(safetyKeywords, "AirbagCond", 1) + IfFlagged(safetyKeywords, "AirbagPass", 1) +
           IfFlagged(safetyKeywords, "AirbagLat", 2);
}

}  // namespace quorrin
