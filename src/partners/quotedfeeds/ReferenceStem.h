#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The advert reference stem of the vehicle record the cursor stands on, for the running partner
// and the current week: BuildReference(brand, RefSite, RefExpo), the brand (Marque as stored,
// Windows-1252) left out when TypeVO is 1. The feeds append their own tail ("-" + refAnnonce).
std::string ReferenceStem(const TForm1& form, const IXMLCursor& vehicle, const std::string& brand);

}  // namespace quorrin
