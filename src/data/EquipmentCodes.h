#pragma once

#include <string>
#include <string_view>

#include "xml/XMLCursor.h"

namespace quorrin {

// A ";"-delimited list of equipment codes (";ABS;CLIM;") as the ", "-separated list of their
// labels from the document's equipment table ("ABS, Climatisation"). Only a code standing
// between two ";" is replaced; a code the table lacks leaves an empty label, and a quote in a
// code is only a character of it. `document` is a cursor standing on a node of the export data
// document (the loaded document, a vehicle); its own selection stays as it is. Codes and result
// are Windows-1252.
std::string ExpandEquipmentCodes(const IXMLCursor& document, std::string_view codes);

// "" for an empty keyword list; otherwise "1" when ";" + keyword + ";" occurs in it (letter case
// counts), else "0". Windows-1252.
std::string EquipmentFlag(std::string_view keywords, std::string_view keyword);

}  // namespace quorrin
