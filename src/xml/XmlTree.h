#pragma once

#include <memory>
#include <vector>

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include "xml/KeyIndex.h"

namespace quorrin {

// One libxml2 document tree with what the cursors keep about it: the nodes removed from it
// that selections may still list, the keyed look-up index and the XPath evaluation context.
//
// Selections hold their tree, so a tree that a reload replaced lives on for the cursors that
// still walk it and goes with the last of them.
class XmlTree : public std::enable_shared_from_this<XmlTree> {
public:
    // Takes ownership of the document.
    static std::shared_ptr<XmlTree> Adopt(xmlDocPtr doc);
    // A document without any node and without XML declaration.
    static std::shared_ptr<XmlTree> CreateEmpty();
    // The tree a node belongs to.
    static XmlTree& Of(xmlNodePtr node);

    ~XmlTree();
    XmlTree(const XmlTree&) = delete;
    XmlTree& operator=(const XmlTree&) = delete;

    xmlDocPtr Doc() const { return doc_; }
    xmlNodePtr DocumentNode() const { return reinterpret_cast<xmlNodePtr>(doc_); }

    // Marks nodes that a selection lists: such nodes are never freed before the tree.
    void Expose(const std::vector<xmlNodePtr>& nodes);
    // An unlinked node that selections may list: kept until the tree goes.
    void KeepRemoved(xmlNodePtr unlinked);
    // An unlinked node: freed at once unless a selection may list a node of its subtree.
    void Discard(xmlNodePtr unlinked);

    KeyIndex& Keys() { return keys_; }

    // Context for XPath evaluation over this tree.
    xmlXPathContextPtr XPathContext() const { return xpathContext_; }
    // Makes the namespace prefixes declared on the document element usable in every XPath.
    void DeclareDocumentNamespaces();

private:
    explicit XmlTree(xmlDocPtr doc);

    xmlDocPtr doc_;
    xmlXPathContextPtr xpathContext_;
    std::vector<xmlNodePtr> removed_;
    KeyIndex keys_;
};

}  // namespace quorrin
