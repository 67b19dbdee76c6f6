#pragma once

#include <string>
#include <vector>

#include "partners/axecibles/SaleCounters.h"
#include "partners/quotedfeeds/QuotedVehicle.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// One vehicle as the AxeCibles row sees it; its Reference is the reference stem + weekday
// letter + "-" + refAnnonce, its first photo stamped when it applies. Windows-1252.
using AxeCiblesVehicle = QuotedVehicle;

// Takes up the vehicle record the cursor stands on: its reference from the brand as stored, then
// Marque normalised and the site's telephone and e-mail substituted in the record, its sale
// situation counted, and its photos, the first one stamped with its banner (tag, sale status,
// discount) when it has one.
AxeCiblesVehicle TakeUpAxeCiblesVehicle(TForm1& form, const IXMLCursor& record,
                                        SaleCounters& counters);

}  // namespace quorrin
