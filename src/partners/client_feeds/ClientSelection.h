#pragma once

#include <string>

#include "partners/client_feeds/ClientCounts.h"
#include "partners/client_feeds/ClientKeys.h"
#include "xml/XMLCursor.h"

namespace quorrin::gateway {

// Cutting a fresh copy of the completed document down to one client key.

// The client's cities are those of every coordinates record with its code (letter case aside)
// and its type. Only the coordinates records of the client key stay in the document.
ItemList KeepClientCoordinates(const IXMLCursor& document, const std::string& clientCode,
                               const std::string& clientType, const std::string& clientKey);

// Only the vehicles of the client's cities (a vehicle without city has none) and, unless the
// client takes every type, of its type stay in the document; excluded vehicles are removed as
// well. Counts the vehicles kept, excluded and, among those kept, discounted.
ClientCounts KeepClientVehicles(const IXMLCursor& document, const std::string& clientType,
                                const ItemList& cities);

}  // namespace quorrin::gateway
