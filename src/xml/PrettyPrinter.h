#pragma once

#include <string>

#include <libxml/tree.h>

namespace quorrin {

// The indented form of a node (an element, or a whole document for the document node) made by
// an XSLT identity-like transform: elements and attributes re-created by name, text copied,
// comments and processing instructions dropped, no XML declaration. Throws Error
// ("TXSLProc.LoadXML - ..." or "TXSLProc.Process - XSL processing - \r\n...").
std::string PrettyPrint(xmlNodePtr node);

}  // namespace quorrin
