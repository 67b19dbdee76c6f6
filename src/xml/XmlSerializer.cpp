/*
 * Writes a libxml2 tree back out as text in a fixed form. AppendNode picks the markup for each
 * node by its type, and element and document nodes recurse through it into one shared
 * Serialization that holds the growing text. After each child of an element or of the document,
 * NodeDone may flush the text to a writer. Only SerializeDocumentForSave sets a writer and asks
 * for the declaration's encoding, so SerializeNode always returns the whole text in one string.
 */
#include "xml/XmlSerializer.h"

#include <cstring>
#include <memory>

#include "xml/XmlDeclaration.h"

namespace quorrin {

namespace {

const char* Text(const xmlChar* text)
{
    // libxml2 leaves absent names and contents null; they become empty text, so callers append
    // without checking.
    return text ? reinterpret_cast<const char*>(text) : "";
}

void AppendQualifiedName(std::string& out, const xmlNs* ns, const xmlChar* name)
{
    // A namespace with no prefix, the default one, gives the bare name.
    if (ns && ns->prefix) {
        out += Text(ns->prefix);
        out += ':';
    }
    out += Text(name);
}

// Copies the runs between special characters whole: documents are mostly plain text.
template <typename EscapeOne>
void AppendEscaped(std::string& out, const char* text, const char* special, EscapeOne escape)
{
    while (*text) {
        // strcspn gives the length of the run before the first special character: for "a&b" it is
        // 1, so "a" is copied, "&" escaped, then "b" copied.
        const size_t plain = std::strcspn(text, special);
        out.append(text, plain);
        text += plain;
        if (*text) escape(out, *text++);
    }
}

void AppendEscapedText(std::string& out, const char* text)
{
    AppendEscaped(out, text, "&<>\r", [](std::string& to, char c) {
        switch (c) {
        case '&': to += "&amp;"; break;
        case '<': to += "&lt;"; break;
        case '>': to += "&gt;"; break;
        default: to += "&#13;"; break;  // a bare CR would not survive a reparse
        }
    });
}

void AppendEscapedAttribute(std::string& out, const char* text)
{
    // Tab, LF and CR are escaped in attributes too, because a reparse normalises literal
    // whitespace in attribute values to spaces.
    AppendEscaped(out, text, "&<>\"\t\n\r", [](std::string& to, char c) {
        switch (c) {
        case '&': to += "&amp;"; break;
        case '<': to += "&lt;"; break;
        case '>': to += "&gt;"; break;
        case '"': to += "&quot;"; break;
        case '\t': to += "&#9;"; break;
        case '\n': to += "&#10;"; break;
        default: to += "&#13;"; break;
        }
    });
}

void AppendAttribute(std::string& out, xmlAttrPtr attribute)
{
    AppendQualifiedName(out, attribute->ns, attribute->name);
    out += "=\"";
    const xmlNodePtr only = attribute->children;
    // A lone text child is escaped as it stands; with several children or entity references,
    // xmlNodeGetContent builds the value, which must be freed here.
    if (only && !only->next && only->type == XML_TEXT_NODE) {
        AppendEscapedAttribute(out, Text(only->content));
    } else {
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute));
        AppendEscapedAttribute(out, Text(value));
        xmlFree(value);
    }
    out += '"';
}

void AppendCData(std::string& out, const char* text)
{
    // "]]>" cannot stand inside one section: close it and open another between "]]" and ">".
    out += "<![CDATA[";
    // For "a]]>b": end is 1, so "a]]" is written, then "]]><![CDATA[", and ">b" is left, giving
    // "<![CDATA[a]]]]><![CDATA[>b]]>".
    for (std::string_view rest = text;;) {
        const size_t end = rest.find("]]>");
        if (end == std::string_view::npos) {
            out += rest;
            break;
        }
        out += rest.substr(0, end + 2);
        out += "]]><![CDATA[";
        rest.remove_prefix(end + 2);
    }
    out += "]]>";
}

void AppendDtd(std::string& out, xmlNodePtr dtd)
{
    std::unique_ptr<xmlBuffer, void (*)(xmlBufferPtr)> buffer(xmlBufferCreate(), xmlBufferFree);
    // Level 0 and format 0: libxml2 dumps the DTD without indentation, matching the rest of the
    // output.
    xmlNodeDump(buffer.get(), dtd->doc, dtd, 0, 0);
    out += Text(xmlBufferContent(buffer.get()));
}

// The text being built, and where finished pieces of it go when it is written out as it grows.
struct Serialization {
    std::string out;
    bool withEncoding = false;
    const std::function<void(const std::string&)>* write = nullptr;

    void NodeDone()
    {
        // The flush is checked only between nodes, so each piece handed to the writer ends on a
        // node boundary and holds at least 1 MiB.
        constexpr size_t pieceSize = 1 << 20;
        if (write && out.size() >= pieceSize) {
            (*write)(out);
            out.clear();
        }
    }
};

void AppendNode(Serialization& serial, xmlNodePtr node);

void AppendElement(Serialization& serial, xmlNodePtr element)
{
    std::string& out = serial.out;
    out += '<';
    AppendQualifiedName(out, element->ns, element->name);
    for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next) {
        out += ns->prefix ? std::string(" xmlns:") + Text(ns->prefix) + "=\"" : " xmlns=\"";
        AppendEscapedAttribute(out, Text(ns->href));
        out += "\"";
    }
    for (xmlAttrPtr attribute = element->properties; attribute; attribute = attribute->next) {
        out += " ";
        AppendAttribute(out, attribute);
    }
    // An element without children, including one that has attributes, is written as "<name/>".
    if (!element->children) {
        out += "/>";
        return;
    }
    out += ">";
    for (xmlNodePtr child = element->children; child; child = child->next) {
        AppendNode(serial, child);
        serial.NodeDone();
    }
    out += "</";
    AppendQualifiedName(out, element->ns, element->name);
    out += '>';
}

void AppendDocument(Serialization& serial, xmlNodePtr document)
{
    for (xmlNodePtr child = document->children; child; child = child->next) {
        AppendNode(serial, child);
        // The CRLF is added before the flush check, so it stays in the same piece as the node.
        serial.out += "\r\n";
        serial.NodeDone();
    }
}

void AppendNode(Serialization& serial, xmlNodePtr node)
{
    std::string& out = serial.out;
    switch (node->type) {
    case XML_ELEMENT_NODE: AppendElement(serial, node); break;
    case XML_TEXT_NODE: AppendEscapedText(out, Text(node->content)); break;
    case XML_CDATA_SECTION_NODE: AppendCData(out, Text(node->content)); break;
    case XML_COMMENT_NODE: out += std::string("<!--") + Text(node->content) + "-->"; break;
    case XML_ENTITY_REF_NODE: out += std::string("&") + Text(node->name) + ";"; break;
    case XML_ATTRIBUTE_NODE: AppendAttribute(out, reinterpret_cast<xmlAttrPtr>(node)); break;
    case XML_DTD_NODE: AppendDtd(out, node); break;
    case XML_DOCUMENT_NODE: AppendDocument(serial, node); break;
    case XML_PI_NODE:
        // The declaration is kept as a processing-instruction node; the encoding is rendered only
        // on the Save path.
        if (const auto declaration = DeclarationOf(node)) {
            out += RenderDeclaration(*declaration, serial.withEncoding);
        } else {
            out += std::string("<?") + Text(node->name);
            // An empty content adds no blank, giving "<?name?>".
            if (node->content && *node->content) out += std::string(" ") + Text(node->content);
            out += "?>";
        }
        break;
    default: break;  // nodes of DTDs and namespaces: no markup of their own in a document
    }
}

}  // namespace

std::string SerializeNode(xmlNodePtr node)
{
    Serialization serial;
    AppendNode(serial, node);
    return std::move(serial.out);
}

void SerializeDocumentForSave(xmlDocPtr doc, const std::function<void(const std::string&)>& write)
{
    Serialization serial;
    serial.withEncoding = true;
    serial.write = &write;
    AppendNode(serial, reinterpret_cast<xmlNodePtr>(doc));
    // Whatever is still unflushed goes out last, even if that is an empty string.
    write(serial.out);
}

}  // namespace quorrin
