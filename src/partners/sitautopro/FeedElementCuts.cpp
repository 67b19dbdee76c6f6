#include "partners/sitautopro/FeedElementCuts.h"

namespace quorrin::gateway {

namespace {

// Elements written out in full are those with any child node.
std::string WrittenInFull(const std::string& name, StartTag startTag)
{
    return name + (startTag == StartTag::Plain ? "[not(@*)]" : "[@*]") + "[node()]";
}

void DeleteEach(const IXMLCursor& nodes)
{
    for (; !nodes->Eof(); nodes->Next()) nodes->Delete();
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

void CutElements(const IXMLCursor& document, const std::string& name, StartTag startTag)
{
    DeleteEach(document->Select("//" + WrittenInFull(name, startTag)));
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
