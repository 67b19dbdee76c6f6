#include "partners/sitautopro/FeedElementCuts.h"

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

// What WrittenInFull selects, for a node still in the document.
bool IsWrittenInFull(xmlNodePtr node, const ElementCut& cut)
{
    return node->type == XML_ELEMENT_NODE && !node->ns &&
           xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(cut.Name)) &&
           (cut.Tag == StartTag::Plain) == !node->properties && node->children &&
           IsInDocument(node);
}

std::string AnyOfNames(std::span<const ElementCut> cuts)
{
    std::string path = "//*[";
    for (const ElementCut& cut : cuts)
        path += std::string(&cut == cuts.data() ? "" : " or ") + "self::" + cut.Name;
    return path + "]";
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
    const IXMLCursor candidates = document->Select(AnyOfNames(cuts));
    for (const ElementCut& cut : cuts) {
        for (int32_t index = 0; index < candidates->Count(); ++index) {
            candidates->MoveTo(index);
            if (IsWrittenInFull(candidates->XMLDOMNode(), cut)) candidates->Delete();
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
