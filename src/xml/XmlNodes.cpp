/*
 * Reads and edits libxml2 nodes the way a DOM does. Every insertion goes through RequireCanHold
 * and then Linked, so a node is checked against its new parent before the tree takes it, and the
 * key index is told of the result; removals and text changes tell the index themselves before they
 * alter the tree. New and copied nodes travel as OwnedNode, freed on any throw until a link call
 * takes them.
 */
#include "xml/XmlNodes.h"

#include <new>

#include "platform/Ansi.h"
#include "platform/Error.h"
#include "xml/XmlDeclaration.h"
#include "xml/XmlTree.h"

namespace quorrin {

namespace {

const xmlChar* Xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

void RequireName(const std::string& name)
{
    RequireUtf8(name);
    // xmlValidateName with 0 rejects names that hold spaces; "" is refused here as well.
    if (name.empty() || xmlValidateName(Xml(name), 0) != 0)
        throw Error("Invalid XML name \"" + name + "\"");
}

bool IsContainer(xmlNodePtr node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE;
}

// What a node may hold: elements hold anything but documents; the document node holds one
// element and no text.
void RequireCanHold(xmlNodePtr parent, xmlNodePtr child)
{
    // Only element and document nodes take children; text, comments, attributes and the rest
    // throw.
    if (!IsContainer(parent))
        throw Error("A node of type " + DomNodeName(parent) + " cannot hold child nodes");
    if (child->type == XML_ATTRIBUTE_NODE || child->type == XML_DOCUMENT_NODE)
        throw Error("A node of type " + DomNodeName(child) + " cannot be inserted as a child");
    // Elements need no further check; the document node also refuses text, and refuses an element
    // when it already has a root element.
    if (parent->type != XML_DOCUMENT_NODE) return;
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
        throw Error("Text cannot be inserted at the top level of an XML document.");
    if (child->type == XML_ELEMENT_NODE && xmlDocGetRootElement(parent->doc))
        throw Error("Only one top level element is allowed in an XML document.");
}

// libxml2 frees a text node it joins to a text neighbour and returns the neighbour.
xmlNodePtr Linked(xmlNodePtr node)
{
    if (!node) throw Error("The XML document refused the node");
    // The index hears of the node that ended up linked, which for merged text is the neighbour
    // rather than the node passed in.
    XmlTree::Of(node).Keys().NoteChange(node);
    return node;
}

}  // namespace

void RequireUtf8(const std::string& text)
{
    if (!IsValidUtf8(text)) throw Error("Invalid UTF-8 text given to the XML document");
}

xmlNodePtr DomParent(xmlNodePtr node)
{
    // Attributes and namespace nodes have no DOM parent even though libxml2 links an attribute to
    // its element.
    if (node->type == XML_ATTRIBUTE_NODE || node->type == XML_NAMESPACE_DECL) return nullptr;
    return node->parent;
}

std::vector<xmlNodePtr> ChildNodes(xmlNodePtr node)
{
    std::vector<xmlNodePtr> children;
    // An attribute's children are the text nodes that hold its value.
    if (IsContainer(node) || node->type == XML_ATTRIBUTE_NODE)
        for (xmlNodePtr child = node->children; child; child = child->next) children.push_back(child);
    return children;
}

std::vector<xmlNodePtr> ElementChildren(xmlNodePtr node)
{
    std::vector<xmlNodePtr> elements;
    for (xmlNodePtr child : ChildNodes(node))
        if (child->type == XML_ELEMENT_NODE) elements.push_back(child);
    return elements;
}

int IndexAmongSiblings(xmlNodePtr node)
{
    int index = 0;
    // Counts every kind of sibling, text and comments included, by walking back to the first one.
    for (xmlNodePtr sibling = node->prev; sibling; sibling = sibling->prev) ++index;
    return index;
}

std::string TextContent(xmlNodePtr node)
{
    // A field element holding one text is what nearly every read asks for.
    if (node->type == XML_ELEMENT_NODE) {
        const xmlNodePtr only = node->children;
        if (!only) return "";
        // Returns the single text child directly, skipping the copy xmlNodeGetContent allocates;
        // an element without children gives "".
        if (!only->next && only->type == XML_TEXT_NODE && only->content)
            return reinterpret_cast<const char*>(only->content);
    }
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

std::string DomNodeName(xmlNodePtr node)
{
    switch (node->type) {
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    default: break;
    }
    const char* name = node->name ? reinterpret_cast<const char*>(node->name) : "";
    // Only element and attribute names carry a prefix; with no namespace, or one without a prefix,
    // the bare name is returned.
    if ((node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) && node->ns &&
        node->ns->prefix)
        return std::string(reinterpret_cast<const char*>(node->ns->prefix)) + ":" + name;
    return name;
}

OwnedNode NewElement(xmlDocPtr doc, const std::string& name, const std::string& value)
{
    RequireName(name);
    RequireUtf8(value);
    OwnedNode element(xmlNewDocNode(doc, nullptr, Xml(name), nullptr));
    if (!element) throw std::bad_alloc();
    if (!value.empty()) {
        OwnedNode text(xmlNewDocText(doc, Xml(value)));
        // If linking fails, text still owns its node and frees it, and element frees the element.
        if (!text || !xmlAddChild(element.get(), text.get())) throw std::bad_alloc();
        // Once linked, the element owns the text node, so text must let go of it.
        text.release();
    }
    return element;
}

xmlNodePtr AppendChildNode(xmlNodePtr parent, OwnedNode child)
{
    RequireCanHold(parent, child.get());
    return Linked(xmlAddChild(parent, child.release()));
}

xmlNodePtr InsertNodeBefore(xmlNodePtr reference, OwnedNode node)
{
    RequireCanHold(reference->parent, node.get());
    return Linked(xmlAddPrevSibling(reference, node.release()));
}

xmlNodePtr InsertNodeAfter(xmlNodePtr reference, OwnedNode node)
{
    RequireCanHold(reference->parent, node.get());
    return Linked(xmlAddNextSibling(reference, node.release()));
}

void RemoveNode(xmlNodePtr node)
{
    XmlTree& tree = XmlTree::Of(node);
    // The index hears of the removal while the node is still in place; KeepRemoved then holds the
    // unlinked node so earlier selections can still use it.
    tree.Keys().NoteChange(node);
    xmlUnlinkNode(node);
    tree.KeepRemoved(node);
}

void SetTextContent(xmlNodePtr node, const std::string& value)
{
    RequireUtf8(value);
    XmlTree& tree = XmlTree::Of(node);
    tree.Keys().NoteChange(node);
    switch (node->type) {
    case XML_ELEMENT_NODE:
        // Old children are unlinked one by one and handed to the tree's Discard rather than freed
        // here.
        while (xmlNodePtr child = node->children) {
            xmlUnlinkNode(child);
            tree.Discard(child);
        }
        if (!value.empty()) {
            OwnedNode text(xmlNewDocText(node->doc, Xml(value)));
            if (!text) throw std::bad_alloc();
            xmlAddChild(node, text.release());
        }
        break;
    case XML_ATTRIBUTE_NODE:
        if (!node->parent) throw Error("The attribute is not part of an element");
        // Setting the property again on the owning element, with the attribute's namespace and
        // name, replaces its value.
        if (!xmlSetNsProp(node->parent, node->ns, node->name, Xml(value))) throw std::bad_alloc();
        break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        xmlNodeSetContent(node, Xml(value));
        break;
    default:
        throw Error("The text of a node of type " + DomNodeName(node) + " cannot be set");
    }
}

void SetElementAttribute(xmlNodePtr element, const std::string& name, const std::string& value)
{
    if (element->type != XML_ELEMENT_NODE)
        throw Error("Attributes can only be set on an element, not on a node of type " +
                    DomNodeName(element));
    RequireName(name);
    RequireUtf8(value);
    if (!xmlSetProp(element, Xml(name), Xml(value))) throw std::bad_alloc();
}

void AppendCData(xmlNodePtr element, const std::string& value)
{
    RequireUtf8(value);
    OwnedNode section(xmlNewCDataBlock(element->doc, Xml(value), static_cast<int>(value.size())));
    if (!section) throw std::bad_alloc();
    // Goes through AppendChildNode, so the section obeys the same placement rules and the index
    // hears of it.
    AppendChildNode(element, std::move(section));
}

std::vector<OwnedNode> DeepCopies(xmlNodePtr source, xmlDocPtr target)
{
    std::vector<OwnedNode> copies;
    const auto copy = [&](xmlNodePtr node) {
        // The 1 asks for a recursive copy of the whole subtree, made for the target document.
        OwnedNode duplicate(xmlDocCopyNode(node, target, 1));
        if (!duplicate) throw std::bad_alloc();
        copies.push_back(std::move(duplicate));
    };
    // Checked before any copy is made.
    if (source->type == XML_ATTRIBUTE_NODE)
        throw Error("A node of type " + DomNodeName(source) + " cannot be inserted as a child");
    if (source->type != XML_DOCUMENT_NODE) {
        copy(source);
        return copies;
    }
    for (xmlNodePtr child = source->children; child; child = child->next)
        if (!DeclarationOf(child) && child->type != XML_DTD_NODE) copy(child);
    return copies;
}

}  // namespace quorrin
