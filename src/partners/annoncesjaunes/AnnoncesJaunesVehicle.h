#pragma once

#include <string>
#include <vector>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// One vehicle as the AnnoncesJaunes row sees it: its record, after the brand and the contacts
// were rewritten, and what the row needs beyond the record's own fields. Windows-1252.
struct AnnoncesJaunesVehicle {
    IXMLCursor Record;
    std::string IdClient;
    std::string Reference;  // reference stem + "-" + refAnnonce
    std::string Interior;   // EqutInterieur
    std::string Exterior;   // EqutExterieur
    std::string Safety;     // EqutSecurite
    std::string Options;    // InfoComplement with the warranty keywords (OptionsWithWarranty)
    std::string WarrantyEnd;  // "dd/mm/yyyy", or "" without a dealer's warranty
    std::vector<std::string> PhotoAddresses;  // at most six

    // A field of the record ("" when missing).
    std::string Field(const std::string& name) const;
    // The address of the photo at index (0 for the first), "" when the vehicle has fewer.
    std::string PhotoAddress(size_t index) const;
};

// Takes up the vehicle record the cursor stands on: its reference from the brand as stored, then
// Marque normalised and the site's telephone and e-mail substituted in the record, then the
// lists, the warranty end date and the photo addresses. A warranty whose end cannot be a date
// leaves that cell empty and adds a line naming the vehicle to `notices`.
AnnoncesJaunesVehicle TakeUpAnnoncesJaunesVehicle(TForm1& form, const IXMLCursor& record,
                                                  const std::string& idClient,
                                                  std::vector<std::string>& notices);

}  // namespace quorrin
