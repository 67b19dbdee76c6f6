#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "xml/XMLCursor.h"

namespace quorrin {

// The labels (", "-separated, from the document's equipment table) of those codes that the
// keyword list flags (EquipmentFlag), in the order given: a "Climatisation" cell lists the kinds
// of air conditioning the vehicle has. "" when none is flagged. `document` stands on a node of
// the export data document. Windows-1252.
std::string FlaggedLabels(const IXMLCursor& document, std::string_view keywords,
                          std::initializer_list<std::string_view> codes);

// The label cells both quoted feeds fill from the interior equipment list (EqutInterieur):
// radios (RadCD, RadMP3, RadCass), sunroof (ToitOuvr), air conditioning (Clim, ClimAuto).
std::string AudioLabels(const IXMLCursor& document, std::string_view interior);
std::string SunroofLabels(const IXMLCursor& document, std::string_view interior);
std::string AirConditioningLabels(const IXMLCursor& document, std::string_view interior);

}  // namespace quorrin
