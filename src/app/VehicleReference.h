#pragma once

#include <cstdint>
#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The vehicle's TypeVO as an integer, 0 when it is not one (1 and 2 are the kinds told apart).
int32_t TypeVOOf(const IXMLCursor& vehicle);

// The advert reference of the vehicle record the cursor stands on: BuildReference(category,
// RefSite, RefExpo) for the running partner and the current week, then "-" and idNVO. The
// category (the partner's category field, Windows-1252) is left out when TypeVO is 1.
// Windows-1252.
std::string VehicleReference(const TForm1& form, const IXMLCursor& vehicle, const std::string& category);

}  // namespace quorrin
