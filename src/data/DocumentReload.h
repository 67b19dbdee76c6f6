#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

// The cursor becomes a fresh cursor over the text (UTF-8), loaded as LoadXML does. The tree it
// held goes before the text is parsed, so a whole document is never held twice: the cursor must
// be the only one left on its document.
void ReloadDocument(IXMLCursor& document, const std::string& xmlText);

// UTF-8 text after a trip through the system's 8-bit code page: characters that Windows-1252
// lacks come back as "?". The text is converted piece by piece, so no whole 8-bit copy is made.
std::string ThroughWindows1252(std::string utf8);

}  // namespace quorrin
