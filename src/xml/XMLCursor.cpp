/*
 * Builds cursors and walks and reads their selection. position_, current_ and endFlag_ are set
 * together by MoveTo and Next, and First and Last go through MoveTo. Every derived cursor gets
 * this cursor's shared document and starts at its first node.
 */
#include "xml/XMLCursor.h"

#include "platform/Error.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodes.h"
#include "xml/XmlSelection.h"

namespace quorrin {

TXMLCursor::TXMLCursor() = default;
TXMLCursor::~TXMLCursor() = default;

IXMLCursor TXMLCursor::Create()
{
    return IXMLCursor(new TXMLCursor());
}

IXMLCursor TXMLCursor::Derive(std::shared_ptr<const XmlSelection> selection) const
{
    IXMLCursor cursor = Create();
    cursor->document_ = document_;
    cursor->selection_ = std::move(selection);
    cursor->First();
    return cursor;
}

void TXMLCursor::SetSelection(std::shared_ptr<const XmlSelection> selection)
{
    selection_ = std::move(selection);
    First();
}

void TXMLCursor::MoveTo(int32_t index)
{
    // State is reset before the range check, so a throw leaves the cursor at its end with no
    // position, and an empty selection is simply Eof, not an error.
    position_ = -1;
    endFlag_ = true;
    current_ = nullptr;
    const int32_t count = Count();
    if (count == 0) return;
    if (index < 0 || index >= count)
        throw Error("TXMLCursor.MoveTo - Index out of range: " + std::to_string(index) + "/" +
                    std::to_string(count));
    position_ = index;
    endFlag_ = false;
    current_ = selection_->nodes[index];
}

void TXMLCursor::First()
{
    MoveTo(0);
}

void TXMLCursor::Last()
{
    // On an empty selection this asks for -1, which MoveTo accepts because it returns before
    // checking the range.
    MoveTo(Count() - 1);
}

void TXMLCursor::Next()
{
    // At the last record only the end flag is set; position_ and current_ stay, so RecNo still
    // answers the last index. An empty selection has Count() - 1 == -1 == position_, so it ends
    // too.
    if (!selection_ || position_ == Count() - 1) {
        endFlag_ = true;
        return;
    }
    ++position_;
    current_ = selection_->nodes[position_];
}

bool TXMLCursor::Eof() const
{
    return endFlag_ || position_ == -1;
}

int32_t TXMLCursor::Count() const
{
    return selection_ ? static_cast<int32_t>(selection_->nodes.size()) : 0;
}

int32_t TXMLCursor::RecNo() const
{
    return position_;
}

IXMLCursor TXMLCursor::Select(const std::string& xpath)
{
    if (!current_) return Create();
    XmlTree& tree = XmlTree::Of(current_);
    // "*" is answered by ChildNodes, keeping the text and comment nodes that XPath's "*" would
    // leave out.
    auto nodes = xpath == "*" ? ChildNodes(current_) : document_->Queries().SelectNodes(current_, xpath);
    return Derive(XmlSelection::Of(tree, std::move(nodes)));
}

IXMLCursor TXMLCursor::DocumentCursor()
{
    if (!document_) return nullptr;
    XmlTree& tree = *document_->Tree();
    return Derive(XmlSelection::Of(tree, ChildNodes(tree.DocumentNode())));
}

std::string TXMLCursor::GetValue(const std::string& xpath)
{
    if (!current_) return "";
    // "." reads the current node's text without an XPath evaluation.
    if (xpath == ".") return TextContent(current_);
    xmlNodePtr found = document_->Queries().SelectFirst(current_, xpath);
    return found ? TextContent(found) : "";
}

std::string TXMLCursor::Values(const std::string& xpath)
{
    return GetValue(xpath);
}

std::string TXMLCursor::NodeName() const
{
    return current_ ? DomNodeName(current_) : "";
}

xmlDocPtr TXMLCursor::XMLDOMDocument() const
{
    return document_ ? document_->Tree()->Doc() : nullptr;
}

xmlNodePtr TXMLCursor::XMLDOMNode() const
{
    return current_;
}

}  // namespace quorrin
