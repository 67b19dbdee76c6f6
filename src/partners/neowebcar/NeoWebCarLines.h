#pragma once

#include <string>

#include "platform/DateTime.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The header row of the NeoWebCar feed: 29 cells, each ending with ";", then CR LF.
// Windows-1252 ("N° Châssis").
std::string NeoWebCarHeaderRow();

// The 29 cells of the vehicle the cursor `vehicle` stands on, then CR LF. `document` is the
// loaded document (for the equipment labels); runTime dates a vehicle without MEC.
// Windows-1252.
std::string NeoWebCarVehicleLine(const TForm1& form, const IXMLCursor& document,
                                 const IXMLCursor& vehicle, const DateTime& runTime);

// The labels of the vehicle's four equipment lists, each list's labels followed by "|", every
// ", " between labels also made "|": "ABS|Climatisation|GPS|". Windows-1252.
std::string OptionsCell(const IXMLCursor& document, const IXMLCursor& vehicle);

}  // namespace quorrin
