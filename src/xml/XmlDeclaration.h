#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace quorrin {

// The XML declaration of a document. libxml2 keeps no node for it, so the cursor keeps it as a
// processing instruction named "xml", the first child of the document node, as the document
// model the partner procedures expect does: it stays where it is, shows in the document's
// children and carries the encoding that Save writes in.
struct XmlDeclaration {
    std::string version = "1.0";
    std::string encoding;    // "" when none is named
    std::string standalone;  // "" when not given
};

// The declaration at the start of a text ("<?xml version=... ?>"); nullopt when there is none.
std::optional<XmlDeclaration> ScanDeclaration(std::string_view text);

// The declaration that a declaration node carries; nullopt for any other node.
std::optional<XmlDeclaration> DeclarationOf(xmlNodePtr node);

// Adds the declaration node in front of the document's children.
void InsertDeclarationNode(xmlDocPtr doc, const XmlDeclaration& declaration);

// The declaration's text: "<?xml version="1.0"?>", with the encoding when asked for.
std::string RenderDeclaration(const XmlDeclaration& declaration, bool withEncoding);

// The encoding the document's declaration names; "" when none.
std::string DeclaredEncoding(xmlDocPtr doc);

}  // namespace quorrin
