#include "partners/sitautopro/FeedElementCuts.h"

#include <vector>

#include <libxml/tree.h>

namespace quorrin::gateway {

namespace {

// Elements written out in full are those with any child node.
std::string WrittenInFull(const std::string& name, StartTag startTag)
{
    return name + (startTag == StartTag::Plain ? "[not(@*)]" : "[@*]") + "[node()]";
}

bool IsInDocument(xmlNodePtr node)
{
    for (; node; node = node->parent)
        if (node->type == XML_DOCUMENT_NODE) return true;
    return false;
}

// Whether WrittenInFull would select an element of the cut's name: one still in the document.
bool IsWrittenInFull(xmlNodePtr node, StartTag startTag)
{
    return (startTag == StartTag::Plain) == !node->properties && node->children &&
           IsInDocument(node);
}

// The cut of that element's name, or cuts.size(); only elements outside any namespace answer to
// a plain name.
size_t CutNamed(xmlNodePtr element, std::span<const ElementCut> cuts)
{
    if (element->ns) return cuts.size();
    for (size_t cut = 0; cut < cuts.size(); ++cut)
        if (xmlStrEqual(element->name, reinterpret_cast<const xmlChar*>(cuts[cut].Name)))
            return cut;
    return cuts.size();
}

// The `last` sibling that ends a run starting at the cursor's element; nullptr when none.
xmlNodePtr EndOfRun(const IXMLCursor& first, const std::string& last)
{
    for (const std::string& step : {"following-sibling::" + last + "[node()][1]",
                                    "following-sibling::" + last + "[1]"}) {
        const IXMLCursor end = first->Select(step);
        if (!end->Eof()) return end->XMLDOMNode();
    }
    return nullptr;
}

void DeleteSiblingsThrough(const IXMLCursor& first, xmlNodePtr end)
{
    for (const IXMLCursor node = first->Select("following-sibling::node()"); !node->Eof();
         node->Next()) {
        const bool atEnd = node->XMLDOMNode() == end;
        node->Delete();
        if (atEnd) break;
    }
}

}  // namespace

void CutEachElement(const IXMLCursor& document, std::span<const ElementCut> cuts)
{
    const IXMLCursor elements = document->Select("//*");
    std::vector<std::vector<int32_t>> positionsByCut(cuts.size());
    for (int32_t position = 0; position < elements->Count(); ++position) {
        elements->MoveTo(position);
        const size_t cut = CutNamed(elements->XMLDOMNode(), cuts);
        if (cut < cuts.size()) positionsByCut[cut].push_back(position);
    }
    for (size_t cut = 0; cut < cuts.size(); ++cut) {
        for (const int32_t position : positionsByCut[cut]) {
            elements->MoveTo(position);
            if (IsWrittenInFull(elements->XMLDOMNode(), cuts[cut].Tag)) elements->Delete();
        }
    }
}

void CutElementRuns(const IXMLCursor& document, const std::string& first,
                    const std::string& last)
{
    for (const IXMLCursor start = document->Select("//" + WrittenInFull(first, StartTag::Plain));
         !start->Eof(); start->Next()) {
        if (const xmlNodePtr end = EndOfRun(start, last)) DeleteSiblingsThrough(start, end);
        start->Delete();
    }
}

void RenameElements(const IXMLCursor& document, const std::string& name,
                    const std::string& newName)
{
    for (const IXMLCursor element = document->Select("//" + name + "[node()]");
         !element->Eof(); element->Next()) {
        element->InsertBefore(newName, element->GetValue("."));
        element->Delete();
    }
}

}  // namespace quorrin::gateway
