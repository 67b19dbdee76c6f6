#pragma once

#include <string>
#include <vector>

#include "partners/quotedfeeds/QuotedVehicle.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// One vehicle as the AnnoncesJaunes row sees it; its Reference is the reference stem + "-" +
// refAnnonce. Windows-1252.
struct AnnoncesJaunesVehicle : QuotedVehicle {
    std::string IdClient;
    std::string WarrantyEnd;  // "dd/mm/yyyy", or "" without a dealer's warranty
};

// Takes up the vehicle record the cursor stands on: its reference from the brand as stored, then
// Marque normalised and the site's telephone and e-mail substituted in the record, then the
// lists, the warranty end date and the photo addresses. A warranty whose end cannot be a date
// leaves that cell empty and adds a line naming the vehicle to `notices`.
AnnoncesJaunesVehicle TakeUpAnnoncesJaunesVehicle(TForm1& form, const IXMLCursor& record,
                                                  const std::string& idClient,
                                                  std::vector<std::string>& notices);

}  // namespace quorrin
