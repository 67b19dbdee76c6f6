#pragma once

#include "xml/XMLCursor.h"

namespace quorrin::gateway {

// The completed document in the gateway's shape, edited in place: each vehicle's photo URLs
// (its IDPHOTO slots, in slot order) become one PHOTOS element at the end of the record holding
// a PHOTO element per URL; the old photo names, the equipment lists, the site table and the
// fields only the procedure needs (brand marks, site codes, messages, catalogue price, company,
// opening hours) are removed.
void RewriteForGateway(const IXMLCursor& document);

}  // namespace quorrin::gateway
