#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin::gateway {

// The gateway's feed for one client, from the document cut down to that client: a CLIENT root
// whose CODE attribute is the client code (escaped as any attribute value), holding the client's
// coordinates records, then one ANNONCE per vehicle. The internal fields (client code and type,
// exclusion mark, vehicle id, city, site codes, discount) are removed, LIBELLEVILLE becomes
// VILLE, and the declaration names ISO-8859-15, the encoding the feed is saved in. Text
// (UTF-8) goes through the system's 8-bit code page, as the gateway's feeds always have. The
// client document is let go as soon as the feed holds its copy.
IXMLCursor BuildClientFeed(IXMLCursor clientDocument, const std::string& clientCode);

}  // namespace quorrin::gateway
