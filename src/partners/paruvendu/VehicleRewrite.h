#pragma once

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// How the vehicles of one run are rewritten.
struct VehicleRewriteOptions {
    // [partner] FlgInfoEquip: equipment codes become their labels.
    bool ExpandEquipment = false;
    // ParuVendu prints the seller with the telephone to call ("Jean au 01 02 03 04 05").
    bool SellerWithTelephone = false;
};

// Rewrites the vehicle the cursor stands on for the feed: the model version without the model's
// name, the advert reference in idNVO, the site's telephone and e-mail, then the equipment labels
// and the seller line as the options say. `document` is the export data document.
void RewriteVehicle(TForm1& form, const IXMLCursor& document, const IXMLCursor& vehicle,
                    const VehicleRewriteOptions& options);

}  // namespace quorrin
