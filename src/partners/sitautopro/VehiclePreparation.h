#pragma once

#include "xml/XMLCursor.h"

namespace quorrin {
class TForm1;
}  // namespace quorrin

namespace quorrin::gateway {

// Completes the vehicle the cursor stands on for the gateway, in the document itself: the
// advert reference, the site's telephone and e-mail, category, warranty months and door count
// as bare values, the brand (its spelling as read kept in xMarque), a version that fits the
// title, first hand as "O"/"N", the equipment fields, the advert text and the discount.
void PrepareVehicle(TForm1& form, const IXMLCursor& vehicle);

}  // namespace quorrin::gateway
