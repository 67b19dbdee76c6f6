#pragma once

#include <span>
#include <string>

#include "xml/XMLCursor.h"

namespace quorrin::gateway {

// Removing internal elements from a gateway document before it is published. The gateway's
// feeds have always been cut from the document's text by start and end tags, so an element that
// is written in its empty form ("<RefSite/>") has no end tag and stays, and a start tag that is
// matched with a blank ("<InfosSRS ") only finds elements that carry attributes. Working on the
// tree keeps exactly those results while a record can never run into the next one.

enum class StartTag {
    Plain,           // "<name>": the element has no attributes
    WithAttributes,  // "<name ": the element has attributes
};

// An element to cut wherever the document writes it out in full.
struct ElementCut {
    const char* Name;
    StartTag Tag;
};

// Each cut in turn, the document being searched once for all of them: a cut sees the document
// as the cuts before it left it, so an element they emptied is no longer written in full.
void CutEachElement(const IXMLCursor& document, std::span<const ElementCut> cuts);

// From every `first` element written in full (without attributes), its run of siblings up to
// and including the next `last` element written in full; when none follows, up to the next
// `last` element in any form, and the `first` element alone when there is none.
void CutElementRuns(const IXMLCursor& document, const std::string& first,
                    const std::string& last);

// Every element of that name written out in full takes the new name; it keeps its text.
void RenameElements(const IXMLCursor& document, const std::string& name,
                    const std::string& newName);

}  // namespace quorrin::gateway
