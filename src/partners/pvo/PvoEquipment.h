#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

// The equipment cell: the labels of the interior, exterior and safety code lists, in this
// order, each followed by nothing but "||" between them ("Climatisation||ABS"). `document`
// stands anywhere in the export data document; its equipment table gives the labels.
// Windows-1252.
std::string EquipmentLabels(const IXMLCursor& document, const std::string& interior,
                            const std::string& exterior, const std::string& safety);

}  // namespace quorrin
