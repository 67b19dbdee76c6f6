#pragma once

#include <string>

#include "platform/DateTime.h"
#include "xml/XMLCursor.h"

namespace quorrin {
class TForm1;
}  // namespace quorrin

namespace quorrin::gateway {

// The gateway feeds of the SitAutoPro and LeBonCoin procedure. For every client key of the
// coordinates records of `document` (the completed document, saved at datedDocumentPath), a
// fresh copy of the saved document is cut down to that client's coordinates and vehicles,
// written as its feed and a dated copy in the working folder, packed into its archive and
// delivered to the client's own FTP account on a connection of its own. A key already
// delivered, or one without vehicles, sends nothing. The journal then starts afresh with one
// line that sums up every delivery. The stage takes the document over and lets it go once it
// has read the coordinates records: the client copies come from the saved file.
void ExportClientFeeds(TForm1& form, IXMLCursor document, const std::string& datedDocumentPath,
                       const DateTime& runTime);

}  // namespace quorrin::gateway
