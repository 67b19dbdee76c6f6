#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <libxml/tree.h>

namespace quorrin {

class TXMLCursor;
class XmlDocument;
class XmlTree;
struct XmlSelection;

// Callers hold cursors only through this shared handle; a cursor, its selection and its share of
// the document go when the last handle does.
using IXMLCursor = std::shared_ptr<TXMLCursor>;

// A record-set view over an XML document: a selection of nodes (the result of an XPath query)
// and a position in it. Cursors derived from one another (Select, AppendChild, ...) share one
// document and see each other's changes at once.
//
// Every string crossing the cursor is UTF-8. Every failure throws quorrin::Error carrying the
// operator-facing message. Operations documented as "may return nullptr" answer nothing in the
// situations described; every other cursor-returning operation always returns a cursor.
//
// A selection is a snapshot: a node removed from the document stays listed (and valid) in every
// selection that held it, so Delete followed by Next inside a walk visits every record once.
// Load and LoadXML replace the shared document's content; cursors derived before keep walking
// the content they selected from (XPaths from their nodes address that content).
class TXMLCursor {
public:
    // An empty cursor: no document, no selection, position -1, at its end. Never fails.
    static IXMLCursor Create();

    TXMLCursor(const TXMLCursor&) = delete;
    TXMLCursor& operator=(const TXMLCursor&) = delete;
    ~TXMLCursor();

    // --- documents -------------------------------------------------------------------------
    // Parses the file (Windows or native path) into the document, replacing its content for every
    // cursor sharing it, and selects the document element.
    void Load(const std::string& fileName);
    // Same from a text already decoded; an encoding named in its declaration is kept for Save.
    void LoadXML(const std::string& xmlText);
    // Writes the whole document in the encoding its declaration names (UTF-8 when none),
    // creating missing folders. Without a document nothing is written.
    void Save(const std::string& fileName);

    // --- walking ---------------------------------------------------------------------------
    void MoveTo(int32_t index);
    void First();
    void Last();
    void Next();
    bool Eof() const;  // the end flag is set or there is no position ("EOF" is a C macro)
    int32_t Count() const;
    int32_t RecNo() const;

    // Cursor over the nodes the XPath selects with the current node as context ("*": every
    // child node, text and comments included), at its first node.
    IXMLCursor Select(const std::string& xpath);
    // Cursor over the children of the document node, at the first. May return nullptr.
    IXMLCursor DocumentCursor();

    // --- reading ---------------------------------------------------------------------------
    std::string GetValue(const std::string& xpath);  // "" when nothing matches
    std::string Values(const std::string& xpath);    // same as GetValue
    std::string NodeName() const;
    std::string XML() const;        // fixed serial form; the whole document at the top level
    std::string ParentXML() const;
    std::string PrettyXML() const;  // indented form, through XSLT

    // --- writing ---------------------------------------------------------------------------
    // Text of the child element Name (created when missing) or, for "@name", of an attribute.
    void SetValue(const std::string& name, const std::string& value);
    void Values(const std::string& name, const std::string& value);  // same as SetValue
    void SetAttribute(const std::string& name, const std::string& value);
    void SetCDATA(const std::string& name, const std::string& value);

    // New element (with text Value when not empty) as the last child of the current node; on a
    // cursor without document it becomes the document element. The result stands on it.
    IXMLCursor AppendChild(const std::string& name, const std::string& value);
    void AddChild(const std::string& name, const std::string& value);
    // The following may return nullptr (no current node, or one without parent).
    IXMLCursor InsertBefore(const std::string& name, const std::string& value);
    IXMLCursor InsertAfter(const std::string& name, const std::string& value);
    IXMLCursor InsertFirstChild(const std::string& name, const std::string& value);

    // Deep copies of the other cursor's selected nodes, appended to the current node.
    void AppendXMLCursor(const IXMLCursor& other);
    // Replaces the current node by deep copies of the other cursor's selected nodes.
    void ReplaceWithXMLCursor(const IXMLCursor& other);
    // Removes the current node from the document. The selection still lists it, so the cursor
    // keeps its position (reads still address the removed record) and Next goes on to the next.
    void Delete();

    // --- the underlying libxml2 objects (nullptr when absent) -------------------------------
    // For reading. Changes must go through the cursor, which keeps keyed look-ups in step.
    xmlDocPtr XMLDOMDocument() const;
    xmlNodePtr XMLDOMNode() const;

private:
    TXMLCursor();
    IXMLCursor Derive(std::shared_ptr<const XmlSelection> selection) const;
    void SetSelection(std::shared_ptr<const XmlSelection> selection);
    std::shared_ptr<const XmlSelection> AppendChildCore(const std::string& name,
                                                        const std::string& value);
    IXMLCursor InsertSibling(const std::string& name, const std::string& value, bool after);
    void ReplaceContentWithTree(std::shared_ptr<XmlTree> tree);

    std::shared_ptr<XmlDocument> document_;
    std::shared_ptr<const XmlSelection> selection_;
    int32_t position_ = -1;
    xmlNodePtr current_ = nullptr;
    bool endFlag_ = true;
};

}  // namespace quorrin
