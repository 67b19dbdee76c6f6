#pragma once

#include <string>
#include <vector>

#include "partners/axecibles/SaleCounters.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// One vehicle as the AxeCibles row sees it: its record, after the brand and the contacts were
// rewritten, and what the row needs beyond the record's own fields. Windows-1252.
struct AxeCiblesVehicle {
    IXMLCursor Record;
    std::string Reference;  // reference stem + weekday letter + "-" + refAnnonce
    std::string Interior;   // EqutInterieur
    std::string Exterior;   // EqutExterieur
    std::string Safety;     // EqutSecurite
    std::string Options;    // InfoComplement with the warranty keywords (OptionsWithWarranty)
    std::vector<std::string> PhotoAddresses;  // at most six; the first one stamped when it applies

    // A field of the record ("" when missing).
    std::string Field(const std::string& name) const;
    // The address of the photo at index (0 for the first), "" when the vehicle has fewer.
    std::string PhotoAddress(size_t index) const;
};

// Takes up the vehicle record the cursor stands on: its reference from the brand as stored, then
// Marque normalised and the site's telephone and e-mail substituted in the record, its sale
// situation counted, and its photos, the first one stamped with its banner (tag, sale status,
// discount) when it has one.
AxeCiblesVehicle TakeUpAxeCiblesVehicle(TForm1& form, const IXMLCursor& record,
                                        SaleCounters& counters);

}  // namespace quorrin
