#pragma once

#include <string>
#include <string_view>

namespace quorrin::topannonces {

// TopAnnonces answers an equipment question as "true" or "false": "" for an empty keyword list,
// "true" when ";" + keyword + ";" occurs in it (letter case counts), else "false".
// Windows-1252.
std::string EquipmentTrueFalse(std::string_view keywords, std::string_view keyword);

// The first answer, or the second keyword's when the first is "false": either of two
// equipments ("Clim" or "ClimAuto"). An empty list asks no second question.
std::string EitherEquipment(std::string_view keywords, std::string_view keyword,
                            std::string_view alternative);

}  // namespace quorrin::topannonces
