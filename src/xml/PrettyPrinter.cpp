/*
 * Produces the indented text of a node by running libxslt over a copy of it. Each call parses the
 * embedded stylesheet anew, copies the node into a separate document, applies the stylesheet while
 * libxslt's generic messages and libxml2's structured errors are both captured, and serializes the
 * result with the stylesheet's output settings. The unique_ptr aliases free the libxml2 and
 * libxslt objects on every exit path, the throws included.
 */
#include "xml/PrettyPrinter.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>
#include <string_view>

#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include "platform/Error.h"
#include "xml/LibxmlErrors.h"
#include "xml/XmlNodes.h"

namespace quorrin {

namespace {

// Only element and attribute templates are given: text is copied by XSLT's built-in rules, while
// comments and processing instructions fall to built-ins that output nothing.
constexpr std::string_view kIndentingStylesheet = R"(<?xml version="1.0"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" indent="yes" omit-xml-declaration="yes"/>
  <xsl:template match="@*">
    <xsl:attribute name="{name()}" namespace="{namespace-uri()}"><xsl:value-of select="."/></xsl:attribute>
  </xsl:template>
  <xsl:template match="*">
    <xsl:element name="{name()}" namespace="{namespace-uri()}">
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates/>
    </xsl:element>
  </xsl:template>
</xsl:stylesheet>
)";

struct DocFree {
    void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
struct StylesheetFree {
    void operator()(xsltStylesheetPtr stylesheet) const { xsltFreeStylesheet(stylesheet); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;
using Stylesheet = std::unique_ptr<xsltStylesheet, StylesheetFree>;

// libxslt reports through its own generic handler: collect the text for the error message.
class XsltMessages {
public:
    XsltMessages() { xsltSetGenericErrorFunc(this, &XsltMessages::Collect); }
    ~XsltMessages() { xsltSetGenericErrorFunc(nullptr, nullptr); }
    XsltMessages(const XsltMessages&) = delete;
    XsltMessages& operator=(const XsltMessages&) = delete;
    const std::string& Text() const { return text_; }

private:
    // Each message is formatted into a fixed 1024-byte buffer, so a longer one is cut to 1023
    // characters before it is appended.
    static void Collect(void* self, const char* format, ...)
    {
        char buffer[1024];
        va_list arguments;
        va_start(arguments, format);
        vsnprintf(buffer, sizeof buffer, format, arguments);
        va_end(arguments);
        static_cast<XsltMessages*>(self)->text_ += buffer;
    }

    std::string text_;
};

Stylesheet LoadStylesheet()
{
    LibxmlErrorCapture errors;
    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    Doc source(xmlReadMemory(kIndentingStylesheet.data(), static_cast<int>(kIndentingStylesheet.size()),
                             nullptr, nullptr, XML_PARSE_NONET));
    if (!source) throw Error("TXSLProc.LoadXML - " + errors.Reason("the stylesheet cannot be parsed"));
    if (!xmlDocGetRootElement(source.get())) throw Error("TXSLProc.LoadXML - XSL document is empty.");
    // Ownership of source passes to the stylesheet only on success; on failure source still frees
    // the document as the throw unwinds.
    Stylesheet stylesheet(xsltParseStylesheetDoc(source.get()));
    if (!stylesheet) throw Error("TXSLProc.LoadXML - the stylesheet is not valid XSLT");
    source.release();  // the stylesheet owns its document now
    return stylesheet;
}

// A document of its own to transform, so that the transformation never touches the cursor's.
Doc InputFor(xmlNodePtr node)
{
    Doc input(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    if (!input) throw std::bad_alloc();
    // An xmlDoc begins with the same fields as an xmlNode, which lets a document take children
    // through xmlAddChild.
    const xmlNodePtr inputNode = reinterpret_cast<xmlNodePtr>(input.get());
    // For an attribute only its value goes in, as a text node, so the result is that value without
    // markup.
    if (node->type == XML_ATTRIBUTE_NODE) {
        OwnedNode text(xmlNewDocText(input.get(), reinterpret_cast<const xmlChar*>(TextContent(node).c_str())));
        if (!text) throw std::bad_alloc();
        xmlAddChild(inputNode, text.release());
        return input;
    }
    for (OwnedNode& copy : DeepCopies(node, input.get()))
        if (!xmlAddChild(inputNode, copy.release())) throw std::bad_alloc();
    return input;
}

}  // namespace

std::string PrettyPrint(xmlNodePtr node)
{
    Stylesheet stylesheet = LoadStylesheet();
    Doc input = InputFor(node);
    XsltMessages messages;
    LibxmlErrorCapture errors;
    // The stylesheet and input are made before these captures, so their failures are reported
    // through LoadStylesheet's own capture.
    Doc result(xsltApplyStylesheet(stylesheet.get(), input.get(), nullptr));
    if (!result) {
        // libxslt's collected text is preferred; libxml2's first error is the fallback, then a
        // fixed wording.
        const std::string reason = messages.Text().empty() ? errors.Reason("the transformation failed")
                                                           : messages.Text();
        throw Error("TXSLProc.Process - XSL processing - \r\n" + reason);
    }
    xmlChar* text = nullptr;
    int length = 0;
    if (xsltSaveResultToString(&text, &length, result.get(), stylesheet.get()) != 0)
        throw Error("TXSLProc.Process - XSL processing - \r\nthe result cannot be written");
    // A result with no output can leave text null, which gives an empty string.
    std::string pretty = text ? std::string(reinterpret_cast<const char*>(text), length) : "";
    xmlFree(text);
    return pretty;
}

}  // namespace quorrin
