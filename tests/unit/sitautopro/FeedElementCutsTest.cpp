#include "partners/sitautopro/FeedElementCuts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml/XMLCursor.h"

namespace quorrin::gateway {
namespace {

constexpr StartTag Plain = StartTag::Plain;
constexpr StartTag WithAttributes = StartTag::WithAttributes;

std::string AfterCuts(const std::string& body, const std::vector<ElementCut>& cuts)
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML("<?xml version=\"1.0\"?><a><b>" + body + "</b></a>");
    CutEachElement(document, cuts);
    const std::string cut = document->Select("/a/b")->XML();
    return cut == "<b/>" ? "" : cut.substr(3, cut.size() - 7);
}

TEST(CutEachElement, CutsInTurnOnlyWhatIsWrittenInFull)
{
    const struct {
        const char* Body;
        std::vector<ElementCut> Cuts;
        const char* Expected;
    } cases[] = {
        // Emptied by an earlier cut, an element is no longer written in full and stays.
        {"<X><Y>1</Y></X><X>2</X>", {{"Y", Plain}, {"X", Plain}}, "<X/>"},
        {"<X><Y>1</Y></X><X>2</X>", {{"X", Plain}, {"Y", Plain}}, ""},
        {"<X/><X></X>", {{"X", Plain}}, "<X/><X/>"},
        {"<X k=\"1\">t</X><X>u</X><X k=\"2\"/>", {{"X", Plain}}, "<X k=\"1\">t</X><X k=\"2\"/>"},
        {"<X k=\"1\">t</X><X>u</X><X k=\"2\"/>", {{"X", WithAttributes}}, "<X>u</X><X k=\"2\"/>"},
        // Only elements outside any namespace answer to a plain name.
        {"<p:X xmlns:p=\"urn:p\">t</p:X><X xmlns=\"urn:q\">u</X><b><X>v</X></b>",
         {{"X", Plain}},
         "<p:X xmlns:p=\"urn:p\">t</p:X><X xmlns=\"urn:q\">u</X><b/>"},
        {"<X>1</X><Z>2</Z>", {{"Y", Plain}}, "<X>1</X><Z>2</Z>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AfterCuts(c.Body, c.Cuts), c.Expected) << c.Body;
}

}  // namespace
}  // namespace quorrin::gateway
