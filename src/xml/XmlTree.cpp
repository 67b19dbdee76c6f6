#include "xml/XmlTree.h"

#include <new>

#include <libxml/xpathInternals.h>

namespace quorrin {

namespace {

// The value libxml2 leaves to applications in every node marks the nodes a selection listed.
int exposedMark;

bool IsExposed(xmlNodePtr node)
{
    return node->_private == &exposedMark;
}

bool SubtreeHasExposedNode(xmlNodePtr node)
{
    if (IsExposed(node)) return true;
    if (node->type == XML_ELEMENT_NODE) {
        for (xmlAttrPtr attribute = node->properties; attribute; attribute = attribute->next)
            if (attribute->_private == &exposedMark) return true;
    }
    if (node->type == XML_ENTITY_REF_NODE) return false;  // its children belong to the entity
    for (xmlNodePtr child = node->children; child; child = child->next)
        if (SubtreeHasExposedNode(child)) return true;
    return false;
}

}  // namespace

std::shared_ptr<XmlTree> XmlTree::Adopt(xmlDocPtr doc)
{
    return std::shared_ptr<XmlTree>(new XmlTree(doc));
}

std::shared_ptr<XmlTree> XmlTree::CreateEmpty()
{
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!doc) throw std::bad_alloc();
    return Adopt(doc);
}

XmlTree& XmlTree::Of(xmlNodePtr node)
{
    return *static_cast<XmlTree*>(node->doc->_private);
}

XmlTree::XmlTree(xmlDocPtr doc) : doc_(doc), xpathContext_(xmlXPathNewContext(doc))
{
    if (!xpathContext_) {
        xmlFreeDoc(doc);
        throw std::bad_alloc();
    }
    doc_->_private = this;
}

XmlTree::~XmlTree()
{
    xmlXPathFreeContext(xpathContext_);
    // Removed nodes still use the document's name dictionary: free them first.
    for (xmlNodePtr node : removed_) xmlFreeNode(node);
    xmlFreeDoc(doc_);
}

void XmlTree::Expose(const std::vector<xmlNodePtr>& nodes)
{
    // The document node is never removed, and its own slot holds the tree.
    for (xmlNodePtr node : nodes)
        if (node->type != XML_DOCUMENT_NODE) node->_private = &exposedMark;
}

void XmlTree::KeepRemoved(xmlNodePtr unlinked)
{
    removed_.push_back(unlinked);
}

void XmlTree::Discard(xmlNodePtr unlinked)
{
    if (SubtreeHasExposedNode(unlinked))
        KeepRemoved(unlinked);
    else
        xmlFreeNode(unlinked);
}

void XmlTree::DeclareDocumentNamespaces()
{
    xmlNodePtr root = xmlDocGetRootElement(doc_);
    if (!root) return;
    for (xmlNsPtr ns = root->nsDef; ns; ns = ns->next)
        if (ns->prefix) xmlXPathRegisterNs(xpathContext_, ns->prefix, ns->href);
}

}  // namespace quorrin
