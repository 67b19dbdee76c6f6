#pragma once

#include <functional>
#include <string>

#include <libxml/tree.h>

namespace quorrin {

// The fixed serial form the partner procedures edit as text: a declaration without encoding
// ("<?xml version="1.0"?>"), "<name>...</name>", attributes as name="value" after one blank,
// empty elements as "<name/>", no indentation, every child of the document node followed by
// CRLF.

// The markup of one node; for the document node, the whole document.
std::string SerializeNode(xmlNodePtr node);

// The whole document as Save writes it: the same form, the declaration with its encoding. It is
// handed to `write` in pieces that end between two nodes, so never inside a character, and a
// large document is never held a second time in memory.
void SerializeDocumentForSave(xmlDocPtr doc, const std::function<void(const std::string&)>& write);

}  // namespace quorrin
