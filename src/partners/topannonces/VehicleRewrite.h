#pragma once

#include <string>
#include <string_view>

#include "xml/XMLCursor.h"

namespace quorrin {
class TForm1;
}  // namespace quorrin

namespace quorrin::topannonces {

// The advert reference: the first two characters of the vehicle's town label, as written, then
// "-" and its reference ("Zidarav", "1234" -> "Zi-1234"). Windows-1252.
std::string AgencyReference(std::string_view town, std::string_view reference);

// Completes the vehicle record the cursor stands on for the TopAnnonces feed: the site's own
// telephone (tel_agence) and e-mail from the first site whose Site is the town label in upper
// case, the advert reference, the catch line (accroche_url), the description (texte), and the
// fifty coded options as complement elements in the record's complements element. A record
// without complements element ends the export with the cursor's error. `document` is a cursor
// on the export data document.
void RewriteVehicle(TForm1& form, const IXMLCursor& document, const IXMLCursor& vehicle);

}  // namespace quorrin::topannonces
