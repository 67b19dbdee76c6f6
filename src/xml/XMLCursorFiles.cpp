/*
 * Holds the cursor's loading, saving and serial forms. Load and LoadXML parse into a new tree, and
 * ReplaceContentWithTree swaps it into the shared document and selects its document element. Save
 * serializes the whole document piece by piece, encodes each piece in the declared encoding and
 * writes through a temporary file. XML, ParentXML and PrettyXML use IsInsideDocumentElement to
 * choose between the current node's own markup and the whole document.
 */
#include "xml/XMLCursor.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "xml/PrettyPrinter.h"
#include "xml/XmlDeclaration.h"
#include "xml/XmlDocument.h"
#include "xml/XmlEncoding.h"
#include "xml/XmlNodes.h"
#include "xml/XmlParser.h"
#include "xml/XmlSelection.h"
#include "xml/XmlSerializer.h"

namespace quorrin {

namespace {

// Written beside the target and renamed over it, so that a failed write never leaves a
// truncated document where the old one was.
void WriteFileReplacing(const std::string& nativePath, const std::function<void(std::ofstream&)>& writeContent)
{
    // Example: "out/a.xml" is first written to "out/a.xml.part"; an existing file of that name is
    // overwritten.
    const std::string temporary = nativePath + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw Error("Cannot create \"" + temporary + "\": " + std::strerror(errno));
        try {
            writeContent(out);
        } catch (...) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw;
        }
        // close() flushes, so a write error can first show here; the stream state is checked after
        // it.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw Error("Cannot write \"" + temporary + "\"");
        }
    }
    std::error_code error;
    // rename replaces an existing target, so the old document stays as it was until the new one is
    // complete.
    std::filesystem::rename(temporary, nativePath, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw Error("Cannot replace \"" + nativePath + "\": " + error.message());
    }
}

// A node two levels below the document node or deeper: its own markup is wanted, not the
// whole document's.
bool IsInsideDocumentElement(xmlNodePtr node)
{
    xmlNodePtr parent = DomParent(node);
    // The document element's parent is the document node, whose parent is null, so it gives false;
    // its children and deeper nodes give true.
    return parent && DomParent(parent);
}

}  // namespace

void TXMLCursor::ReplaceContentWithTree(std::shared_ptr<XmlTree> tree)
{
    // The reference is taken before tree is moved into the document, which then keeps the tree
    // alive.
    XmlTree& loaded = *tree;
    if (document_)
        document_->ReplaceTree(std::move(tree));
    else
        document_ = std::make_shared<XmlDocument>(std::move(tree));
    // Only element children are selected, so the cursor stands on the document element; a tree
    // without one leaves no selection and the cursor at Eof.
    if (xmlDocGetRootElement(loaded.Doc()))
        SetSelection(XmlSelection::Of(loaded, ElementChildren(loaded.DocumentNode())));
    else
        SetSelection(nullptr);
}

void TXMLCursor::Load(const std::string& fileName)
{
    try {
        ReplaceContentWithTree(ParseXmlFile(ResolvePath(fileName)));
    } catch (const std::exception& failure) {
        // Every failure, parse errors included, is rewrapped; FileExists only chooses between the
        // two wordings.
        if (FileExists(fileName))
            throw Error("TXMLCursor.Load FileName: \"" + fileName + "\"\r\n" + failure.what());
        throw Error("TXMLCursor.Load FileName[" + fileName + "] does not exists\r\n" + failure.what());
    }
}

void TXMLCursor::LoadXML(const std::string& xmlText)
{
    ReplaceContentWithTree(ParseXmlText(xmlText));
}

void TXMLCursor::Save(const std::string& fileName)
{
    if (!document_) return;
    try {
        const std::string folder = ExtractFileDir(fileName);
        // A bare file name has no folder part and is refused.
        if (folder.empty()) throw Error("Cannot Create Blank Directory");
        ForceDirectories(folder);
        xmlDocPtr doc = document_->Tree()->Doc();
        const std::string encoding = DeclaredEncoding(doc);
        WriteFileReplacing(ResolvePath(fileName), [&](std::ofstream& out) {
            SerializeDocumentForSave(doc, [&](const std::string& piece) {
                const std::string bytes = EncodeDocument(piece, encoding);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            });
        });
    } catch (const std::exception& failure) {
        throw Error("TXMLCursor.Save FileName: \"" + fileName + "\"\r\n" + failure.what());
    }
}

std::string TXMLCursor::XML() const
{
    if (!current_) return "";
    if (IsInsideDocumentElement(current_)) return SerializeNode(current_);
    return SerializeNode(reinterpret_cast<xmlNodePtr>(current_->doc));
}

std::string TXMLCursor::ParentXML() const
{
    if (!current_) return "";
    // For the document element the parent is the document node, so the whole document is
    // serialized.
    if (xmlNodePtr parent = DomParent(current_)) return SerializeNode(parent);
    return XML();
}

std::string TXMLCursor::PrettyXML() const
{
    if (!current_) return "";
    try {
        return PrettyPrint(IsInsideDocumentElement(current_) ? current_
                                                             : reinterpret_cast<xmlNodePtr>(current_->doc));
    } catch (const std::exception& failure) {
        throw Error("TXMLCursor.PrettyXML - " + std::string(failure.what()));
    }
}

}  // namespace quorrin
