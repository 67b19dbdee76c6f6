#include "partners/topannonces/EquipmentTrueFalse.h"

#include "data/EquipmentCodes.h"

namespace quorrin::topannonces {

std::string EquipmentTrueFalse(std::string_view keywords, std::string_view keyword)
{
    const std::string flag = EquipmentFlag(keywords, keyword);
    if (flag.empty()) return flag;
    return flag == "1" ? "true" : "false";
}

std::string EitherEquipment(std::string_view keywords, std::string_view keyword,
                            std::string_view alternative)
{
    const std::string answer = EquipmentTrueFalse(keywords, keyword);
    return answer == "false" ? EquipmentTrueFalse(keywords, alternative) : answer;
}

}  // namespace quorrin::topannonces
