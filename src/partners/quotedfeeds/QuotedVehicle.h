#pragma once

#include <string>
#include <vector>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// One vehicle as a quoted feed's row sees it: its record, after the brand and the contacts were
// rewritten, and what every such row needs beyond the record's own fields. Windows-1252.
struct QuotedVehicle {
    IXMLCursor Record;
    std::string Reference;
    std::string Interior;  // EqutInterieur
    std::string Exterior;  // EqutExterieur
    std::string Safety;    // EqutSecurite
    std::string Options;   // InfoComplement with the warranty keywords (OptionsWithWarranty)
    std::vector<std::string> PhotoAddresses;  // at most six

    // A field of the record ("" when missing).
    std::string Field(const std::string& name) const;
    // The address of the photo at index (0 for the first), "" when the vehicle has fewer.
    std::string PhotoAddress(size_t index) const;
};

// Reads the equipment lists, then rewrites the record: Marque normalised from the brand as
// stored, the site's telephone and e-mail substituted; then the options with their warranty
// keywords. The vehicle's Record is set already.
void TakeUpQuotedRecord(TForm1& form, QuotedVehicle& vehicle, const std::string& storedBrand);

}  // namespace quorrin
