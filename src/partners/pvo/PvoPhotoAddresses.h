#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

// The web addresses of a vehicle's photos, in document order, separated by ",":
// urlImages + "/" + NomImage + ".jpg" for every photo link of the vehicle. `document` stands
// anywhere in the export data document. Windows-1252 (idVO and the result).
std::string PhotoAddresses(const IXMLCursor& document, const std::string& idVO,
                           const std::string& urlImages);

}  // namespace quorrin
