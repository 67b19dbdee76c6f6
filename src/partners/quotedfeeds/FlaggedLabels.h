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

}  // namespace quorrin
