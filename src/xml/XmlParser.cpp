/*
 * Parses a file or a UTF-8 string with libxml2 into an XmlTree. Both paths capture libxml2's
 * errors, read the declaration from the parsed document's fields and hand everything to Finish,
 * which either throws a formatted report or adopts the document, drops whitespace-only text
 * outside xml:space="preserve", puts the declaration back as the first child and declares the
 * document's namespaces.
 */
#include "xml/XmlParser.h"

#include <climits>
#include <memory>
#include <new>

#include <libxml/parser.h>

#include "platform/Error.h"
#include "xml/LibxmlErrors.h"
#include "xml/XmlDeclaration.h"
#include "xml/XmlTree.h"

namespace quorrin {

namespace {

// A large export document is held in memory whole: blank text between records is left out
// while parsing (what the parser keeps of it is dropped afterwards), and short texts are stored
// inside their nodes. libxml2's tree functions know both forms.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT;

struct ParserDeleter {
    void operator()(xmlParserCtxtPtr parser) const { xmlFreeParserCtxt(parser); }
};
using Parser = std::unique_ptr<xmlParserCtxt, ParserDeleter>;

std::string FormatParseError(const LibxmlError& error)
{
    const std::string head = "Error " + std::to_string(error.code) + " on line " +
                             std::to_string(error.line) + ", char " +
                             std::to_string(error.column) + " in \"" + error.url + "\"";
    // The report reads "Error <code> on line <line>, char <column> in "<url>"", then the source
    // text libxml2 reported, then its reason, separated by CRLF.
    return head + "\r\n" + error.sourceText + "\r\n" + error.reason;
}

bool IsWhitespaceOnly(const xmlChar* text)
{
    if (!text) return true;
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') return false;
    return true;
}

bool PreservesSpace(xmlNodePtr element, bool inherited)
{
    // Without attributes of its own or a DTD to give it defaults, an element cannot say.
    if (!element->properties && !element->doc->intSubset && !element->doc->extSubset) return inherited;
    xmlChar* space = xmlGetNsProp(element, reinterpret_cast<const xmlChar*>("space"), XML_XML_NAMESPACE);
    if (!space) return inherited;
    const bool preserve = xmlStrEqual(space, reinterpret_cast<const xmlChar*>("preserve"));
    xmlFree(space);
    // Any value other than "preserve" turns preservation off for this element's subtree.
    return preserve;
}

void DropWhitespaceText(xmlNodePtr parent, bool preserve)
{
    xmlNodePtr child = parent->children;
    while (child) {
        xmlNodePtr next = child->next;
        if (child->type == XML_TEXT_NODE && !preserve && IsWhitespaceOnly(child->content)) {
            xmlUnlinkNode(child);
            // next was read before the unlink, so the walk goes on past the freed node.
            xmlFreeNode(child);
        } else if (child->type == XML_ELEMENT_NODE) {
            // Each element passes its own setting down to its children.
            DropWhitespaceText(child, PreservesSpace(child, preserve));
        }
        child = next;
    }
}

// Turns the parser's result into a tree, or throws the parse error report.
std::shared_ptr<XmlTree> Finish(xmlParserCtxtPtr parser, xmlDocPtr doc, const LibxmlErrorCapture& errors,
                                std::optional<XmlDeclaration> declaration, const std::string& source)
{
    const bool failed = !doc || !parser->wellFormed;
    if (failed) {
        if (doc) xmlFreeDoc(doc);
        auto error = errors.First();
        // When libxml2's error names no location, the file path is used; for text it stays "".
        if (error && error->url.empty()) error->url = source;
        // A failure with a coded error throws; a failure without one gives an empty version 1.0
        // document with no declaration node.
        if (error && error->code != 0) throw Error(FormatParseError(*error));
        doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
        if (!doc) throw std::bad_alloc();
        declaration.reset();
    }
    auto tree = XmlTree::Adopt(doc);
    // The document node starts with preservation off.
    DropWhitespaceText(tree->DocumentNode(), false);
    if (declaration) InsertDeclarationNode(doc, *declaration);
    tree->DeclareDocumentNamespaces();
    return tree;
}

// libxml2 has no node for the declaration; its document fields say what it held.
std::optional<XmlDeclaration> DeclarationFromParser(xmlDocPtr doc)
{
    // libxml2 sets standalone to -1 when the source had no declaration, -2 when it had one without
    // standalone, and 0 or 1 for no or yes.
    if (!doc || doc->standalone == -1) return std::nullopt;
    XmlDeclaration declaration;
    if (doc->version) declaration.version = reinterpret_cast<const char*>(doc->version);
    if (doc->encoding) declaration.encoding = reinterpret_cast<const char*>(doc->encoding);
    if (doc->standalone >= 0) declaration.standalone = doc->standalone ? "yes" : "no";
    return declaration;
}

Parser NewParser()
{
    Parser parser(xmlNewParserCtxt());
    if (!parser) throw std::bad_alloc();
    return parser;
}

}  // namespace

std::shared_ptr<XmlTree> ParseXmlFile(const std::string& nativePath)
{
    LibxmlErrorCapture errors;
    Parser parser = NewParser();
    // A null encoding leaves libxml2 to follow the file's own declaration or byte order mark.
    xmlDocPtr doc = xmlCtxtReadFile(parser.get(), nativePath.c_str(), nullptr, kParseOptions);
    return Finish(parser.get(), doc, errors, DeclarationFromParser(doc), nativePath);
}

std::shared_ptr<XmlTree> ParseXmlText(const std::string& utf8Text)
{
    // libxml2 takes the length as an int.
    if (utf8Text.size() > static_cast<size_t>(INT_MAX)) throw Error("XML text too large to parse");
    LibxmlErrorCapture errors;
    Parser parser = NewParser();
    xmlDocPtr doc = xmlCtxtReadMemory(parser.get(), utf8Text.data(), static_cast<int>(utf8Text.size()),
                                      nullptr, "UTF-8", kParseOptions | XML_PARSE_IGNORE_ENC);
    auto declaration = DeclarationFromParser(doc);
    // The declared encoding is therefore read from the text itself; a declaration that names none
    // leaves "".
    if (declaration) declaration->encoding = ScanDeclaration(utf8Text).value_or(XmlDeclaration{}).encoding;
    return Finish(parser.get(), doc, errors, declaration, "");
}

}  // namespace quorrin
