/*
 * Reads and writes the XML declaration in two forms: raw text at the head of a source, and the
 * "xml" processing instruction the tree keeps as its first child. ScanDeclaration and
 * DeclarationOf both hand the pseudo-attribute text to one parser, so a declaration read from text
 * and one read back from the node come out alike.
 */
#include "xml/XmlDeclaration.h"

#include <new>

namespace quorrin {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of one pseudo-attribute (name="value" or name='value') of a declaration's text.
std::string PseudoAttribute(std::string_view text, std::string_view name)
{
    size_t at = 0;
    // Each hit moves the search past the name before any check, so a hit that fails is skipped
    // rather than found again; "xversion" fails the word-start test.
    while ((at = text.find(name, at)) != std::string_view::npos) {
        const bool startsWord = at == 0 || IsBlank(text[at - 1]);
        size_t next = at + name.size();
        at = next;
        if (!startsWord) continue;
        while (next < text.size() && IsBlank(text[next])) ++next;
        if (next >= text.size() || text[next] != '=') continue;
        ++next;
        while (next < text.size() && IsBlank(text[next])) ++next;
        if (next >= text.size() || (text[next] != '"' && text[next] != '\'')) continue;
        // The value ends at the next quote of the kind that opened it, so version='1.1' gives 1.1;
        // with no closing quote the value is "".
        const size_t close = text.find(text[next], next + 1);
        if (close == std::string_view::npos) return "";
        return std::string(text.substr(next + 1, close - next - 1));
    }
    return "";
}

XmlDeclaration ParsePseudoAttributes(std::string_view text)
{
    XmlDeclaration declaration;
    const std::string version = PseudoAttribute(text, "version");
    // An absent or empty version keeps the default "1.0".
    if (!version.empty()) declaration.version = version;
    declaration.encoding = PseudoAttribute(text, "encoding");
    declaration.standalone = PseudoAttribute(text, "standalone");
    return declaration;
}

bool IsDeclarationNode(xmlNodePtr node)
{
    return node && node->type == XML_PI_NODE && node->name &&
           std::string_view(reinterpret_cast<const char*>(node->name)) == "xml";
}

}  // namespace

std::optional<XmlDeclaration> ScanDeclaration(std::string_view text)
{
    // A UTF-8 byte order mark may come before the declaration.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The blank after "<?xml" keeps instructions such as "<?xml-stylesheet" from counting as a
    // declaration.
    if (text.size() < 6 || text.substr(0, 5) != "<?xml" || !IsBlank(text[5])) return std::nullopt;
    const size_t end = text.find("?>");
    if (end == std::string_view::npos) return std::nullopt;
    // Only the text between "<?xml" and "?>" is parsed, e.g. ' version="1.0"
    // encoding="ISO-8859-1"' gives encoding ISO-8859-1 and standalone "".
    return ParsePseudoAttributes(text.substr(5, end - 5));
}

std::optional<XmlDeclaration> DeclarationOf(xmlNodePtr node)
{
    if (!IsDeclarationNode(node)) return std::nullopt;
    const char* content = reinterpret_cast<const char*>(node->content);
    return ParsePseudoAttributes(content ? content : "");
}

void InsertDeclarationNode(xmlDocPtr doc, const XmlDeclaration& declaration)
{
    // The content leaves out "<?xml" and "?>", which libxml2 writes around a processing
    // instruction, and always names the version.
    std::string content = "version=\"" + declaration.version + "\"";
    if (!declaration.encoding.empty()) content += " encoding=\"" + declaration.encoding + "\"";
    if (!declaration.standalone.empty()) content += " standalone=\"" + declaration.standalone + "\"";
    xmlNodePtr node = xmlNewDocPI(doc, reinterpret_cast<const xmlChar*>("xml"),
                                  reinterpret_cast<const xmlChar*>(content.c_str()));
    if (!node) throw std::bad_alloc();
    // Placed ahead of any first child, which is where DeclaredEncoding looks for it.
    if (doc->children)
        xmlAddPrevSibling(doc->children, node);
    else
        xmlAddChild(reinterpret_cast<xmlNodePtr>(doc), node);
}

std::string RenderDeclaration(const XmlDeclaration& declaration, bool withEncoding)
{
    std::string text = "<?xml version=\"" + declaration.version + "\"";
    if (withEncoding && !declaration.encoding.empty())
        text += " encoding=\"" + declaration.encoding + "\"";
    if (!declaration.standalone.empty()) text += " standalone=\"" + declaration.standalone + "\"";
    return text + "?>";
}

std::string DeclaredEncoding(xmlDocPtr doc)
{
    const auto declaration = DeclarationOf(doc->children);
    return declaration ? declaration->encoding : "";
}

}  // namespace quorrin
