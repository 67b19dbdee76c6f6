#pragma once

#include <string>

#include <libxml/tree.h>

namespace quorrin {

// The fixed serial form the partner procedures edit as text: a declaration without encoding
// ("<?xml version="1.0"?>"), "<name>...</name>", attributes as name="value" after one blank,
// empty elements as "<name/>", no indentation, every child of the document node followed by
// CRLF.

// The markup of one node; for the document node, the whole document.
std::string SerializeNode(xmlNodePtr node);

// The whole document as Save writes it: the same form, the declaration with its encoding.
std::string SerializeDocumentForSave(xmlDocPtr doc);

}  // namespace quorrin
