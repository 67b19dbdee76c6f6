/*
 * Holds the cursor operations that change the document. Each changes the tree through the XmlNodes
 * helpers, then gives this cursor or a derived one a fresh selection of the affected parent's
 * children, because an existing selection would not list the new nodes. On a cursor without
 * document, AppendChild, AddChild, the Insert operations and AppendXMLCursor create one and point
 * this cursor at its content.
 */
#include "xml/XMLCursor.h"

#include "platform/Error.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodes.h"
#include "xml/XmlSelection.h"

namespace quorrin {

namespace {

// The node Name addresses below the current one, created as its last child when missing.
xmlNodePtr FieldNode(XPathQueries& queries, xmlNodePtr current, const std::string& name)
{
    // name is tried as an XPath first; only when it selects nothing is it used as the name of a
    // new element.
    if (xmlNodePtr found = queries.SelectFirst(current, name)) return found;
    return AppendChildNode(current, NewElement(current->doc, name, ""));
}

std::shared_ptr<const XmlSelection> ChildSelection(xmlNodePtr parent)
{
    return XmlSelection::Of(XmlTree::Of(parent), ChildNodes(parent));
}

}  // namespace

void TXMLCursor::SetValue(const std::string& name, const std::string& value)
{
    if (!current_) return;
    if (!name.empty() && name.front() == '@') {
        SetAttribute(name.substr(1), value);
        return;
    }
    // Checked before FieldNode runs, so bad text never leaves an empty new field behind.
    RequireUtf8(value);  // before a missing field is created
    SetTextContent(FieldNode(document_->Queries(), current_, name), value);
}

void TXMLCursor::Values(const std::string& name, const std::string& value)
{
    SetValue(name, value);
}

void TXMLCursor::SetAttribute(const std::string& name, const std::string& value)
{
    if (!current_) return;
    SetElementAttribute(current_, name, value);
}

void TXMLCursor::SetCDATA(const std::string& name, const std::string& value)
{
    if (!current_) return;
    RequireUtf8(value);  // before a missing field is created
    xmlNodePtr field = FieldNode(document_->Queries(), current_, name);
    // An existing field keeps its first child, whatever its kind, and only that child's text is
    // replaced; a CDATA section is added only to an empty field.
    if (field->children)
        SetTextContent(field->children, value);
    else
        AppendCData(field, value);
}

std::shared_ptr<const XmlSelection> TXMLCursor::AppendChildCore(const std::string& name,
                                                                const std::string& value)
{
    if (document_) {
        // With a document, appending needs a current node: Eof is an error here.
        if (!current_) throw Error("TXMLCursor.AppendChild - EOF");
        AppendChildNode(current_, NewElement(current_->doc, name, value));
        // The selection lists all of current_'s children, so the new element is its last entry,
        // which AppendChild reaches with Last().
        return ChildSelection(current_);
    }
    // Without a document this cursor becomes the owner of a new one whose document element is the
    // new element, and it moves onto it.
    auto tree = XmlTree::CreateEmpty();
    AppendChildNode(tree->DocumentNode(), NewElement(tree->Doc(), name, value));
    document_ = std::make_shared<XmlDocument>(std::move(tree));
    SetSelection(ChildSelection(document_->Tree()->DocumentNode()));
    return selection_;
}

IXMLCursor TXMLCursor::AppendChild(const std::string& name, const std::string& value)
{
    // The argument runs before Derive reads document_, so on a cursor without document the derived
    // cursor shares the document just created.
    IXMLCursor cursor = Derive(AppendChildCore(name, value));
    cursor->Last();
    return cursor;
}

void TXMLCursor::AddChild(const std::string& name, const std::string& value)
{
    AppendChildCore(name, value);
}

IXMLCursor TXMLCursor::InsertSibling(const std::string& name, const std::string& value, bool after)
{
    // No document: same as AppendChild. A current node without parent, the document node, gives
    // nullptr.
    if (!document_) return AppendChild(name, value);
    if (!current_) return nullptr;
    xmlNodePtr parent = DomParent(current_);
    if (!parent) return nullptr;
    OwnedNode element = NewElement(current_->doc, name, value);
    const xmlNodePtr inserted = after ? InsertNodeAfter(current_, std::move(element))
                                      : InsertNodeBefore(current_, std::move(element));
    IXMLCursor cursor = Derive(ChildSelection(parent));
    // MoveTo relies on IndexAmongSiblings counting the same nodes ChildNodes lists, so the new
    // cursor stands on the inserted element.
    cursor->MoveTo(IndexAmongSiblings(inserted));
    return cursor;
}

IXMLCursor TXMLCursor::InsertBefore(const std::string& name, const std::string& value)
{
    return InsertSibling(name, value, false);
}

IXMLCursor TXMLCursor::InsertAfter(const std::string& name, const std::string& value)
{
    return InsertSibling(name, value, true);
}

IXMLCursor TXMLCursor::InsertFirstChild(const std::string& name, const std::string& value)
{
    if (!document_) return AppendChild(name, value);
    if (!current_) return nullptr;
    OwnedNode element = NewElement(current_->doc, name, value);
    // Before the existing first child, or appended when there is none, so index 0 of the child
    // selection is the new element.
    if (current_->children)
        InsertNodeBefore(current_->children, std::move(element));
    else
        AppendChildNode(current_, std::move(element));
    IXMLCursor cursor = Derive(ChildSelection(current_));
    cursor->MoveTo(0);
    return cursor;
}

void TXMLCursor::Delete()
{
    if (!current_ || !DomParent(current_)) return;
    RemoveNode(current_);
    if (!selection_) {
        position_ = -1;
        current_ = nullptr;
        endFlag_ = true;
        return;
    }
    // The selection still lists the removed node, so the position stays and the next Next
    // reaches the record that followed it.
    const int32_t count = Count();
    // The removal leaves the selection unchanged, so position_ normally stays in range and
    // current_ remains the removed node, which reads keep addressing.
    if (position_ >= count) position_ = count - 1;
    current_ = position_ >= 0 ? selection_->nodes[position_] : nullptr;
}

void TXMLCursor::AppendXMLCursor(const IXMLCursor& other)
{
    if (!other || other->Count() == 0) return;
    const std::vector<xmlNodePtr>& sources = other->selection_->nodes;
    if (!document_) {
        // A new document takes exactly one source node: a cursor over three records is refused
        // here, while with a document all three are appended in order.
        if (sources.size() != 1)
            throw Error("TXMLCursor.AppendXMLCursor - Cannot add XMLCursor to current since it has "
                        "more than one element.");
        auto tree = XmlTree::CreateEmpty();
        for (OwnedNode& copy : DeepCopies(sources.front(), tree->Doc()))
            AppendChildNode(tree->DocumentNode(), std::move(copy));
        document_ = std::make_shared<XmlDocument>(std::move(tree));
        SetSelection(ChildSelection(document_->Tree()->DocumentNode()));
        return;
    }
    if (!current_) return;
    for (xmlNodePtr source : sources)
        for (OwnedNode& copy : DeepCopies(source, current_->doc))
            AppendChildNode(current_, std::move(copy));
}

void TXMLCursor::ReplaceWithXMLCursor(const IXMLCursor& other)
{
    if (!document_) throw Error("TXMLCursor.ReplaceWithXMLCursor - FXMLDOMDocument = nil");
    if (!current_ || !other) return;
    xmlNodePtr parent = DomParent(current_);
    if (!parent) return;
    // Removed first, so that the document element can be replaced by another element.
    xmlNodePtr following = current_->next;
    xmlDocPtr doc = current_->doc;
    RemoveNode(current_);
    current_ = nullptr;
    if (other->selection_)
        for (xmlNodePtr source : other->selection_->nodes)
            for (OwnedNode& copy : DeepCopies(source, doc))
                following ? InsertNodeBefore(following, std::move(copy))
                          : AppendChildNode(parent, std::move(copy));
    // The cursor ends on the parent's first child, not on the replacement; with no selection in
    // other, the current node was only removed.
    SetSelection(ChildSelection(parent));
}

}  // namespace quorrin
