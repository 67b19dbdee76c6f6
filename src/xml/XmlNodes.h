#pragma once

#include <memory>
#include <string>
#include <vector>

#include <libxml/tree.h>

namespace quorrin {

// Node reading and editing for the cursor. Every change goes through here so that the tree's
// key index hears of it and removed nodes stay alive for the selections that list them.
// Names and values are UTF-8; an invalid name or value, or a node that cannot take the change,
// throws Error.

// Values crossing the cursor are UTF-8: anything else fails here, not later in libxml2.
void RequireUtf8(const std::string& text);

// The parent in the DOM sense: none for attributes, the document node for top-level nodes.
xmlNodePtr DomParent(xmlNodePtr node);
// Element, document and attribute nodes have child nodes; the others none.
std::vector<xmlNodePtr> ChildNodes(xmlNodePtr node);
std::vector<xmlNodePtr> ElementChildren(xmlNodePtr node);
// The number of siblings before the node.
int IndexAmongSiblings(xmlNodePtr node);

// The text of all text below an element, an attribute's value, a text node's text.
std::string TextContent(xmlNodePtr node);
// The DOM name: qualified name, or "#text", "#comment", "#cdata-section", "#document".
std::string DomNodeName(xmlNodePtr node);

// A node not linked into any tree yet, freed unless it gets linked.
struct FreeNode {
    void operator()(xmlNodePtr node) const { xmlFreeNode(node); }
};
using OwnedNode = std::unique_ptr<xmlNode, FreeNode>;

// A new unlinked element, holding one text node when value is not empty.
OwnedNode NewElement(xmlDocPtr doc, const std::string& name, const std::string& value);
// Links a new or copied node; returns it (or, for text joined to a text neighbour, that one).
xmlNodePtr AppendChildNode(xmlNodePtr parent, OwnedNode child);
xmlNodePtr InsertNodeBefore(xmlNodePtr reference, OwnedNode node);
xmlNodePtr InsertNodeAfter(xmlNodePtr reference, OwnedNode node);
// Unlinks a node; it stays valid until its tree goes.
void RemoveNode(xmlNodePtr node);

// Replaces the node's content by the text value (an element gets one text node, none for "").
void SetTextContent(xmlNodePtr node, const std::string& value);
void SetElementAttribute(xmlNodePtr element, const std::string& name, const std::string& value);
// Appends a CDATA section holding value.
void AppendCData(xmlNodePtr element, const std::string& value);

// Unlinked deep copies of the node for the target document (the children of a document node).
std::vector<OwnedNode> DeepCopies(xmlNodePtr source, xmlDocPtr target);

}  // namespace quorrin
