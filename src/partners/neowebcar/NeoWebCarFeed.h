#pragma once

#include <string>

#include "partners/neowebcar/VehicleTally.h"
#include "platform/DateTime.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The feed text and what was counted while writing it.
struct NeoWebCarFeed {
    std::string Text;  // Windows-1252
    VehicleTally Tally;
};

// The header row and one line per vehicle of `vehicles` (every record: none is filtered out),
// from the loaded `document` whose photo slots are filled. Counts the vehicles in VoCount.
NeoWebCarFeed BuildNeoWebCarFeed(TForm1& form, const IXMLCursor& document,
                                 const IXMLCursor& vehicles, const DateTime& runTime);

}  // namespace quorrin
