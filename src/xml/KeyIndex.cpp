/*
 * Caches, for each query table, the records at a query's element path grouped by the text and by
 * the XPath number value of a named child field, so that repeated keyed look-ups skip walking the
 * document. Find builds a table on its first use and answers from it afterwards. NoteChange has to
 * be called for each changed node: it drops every table whose key path lies on the changed node's
 * path, and Find rebuilds it on next use. Records stay in document order, and a record appears
 * once per key even when it has several equal fields.
 */
#include "xml/KeyIndex.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <libxml/xpath.h>

namespace quorrin {

namespace {

const char* Name(xmlNodePtr node)
{
    return reinterpret_cast<const char*>(node->name);
}

// XPath's unprefixed name test: an element of that name in no namespace.
bool IsPlainElement(xmlNodePtr node, const std::string& name)
{
    return node->type == XML_ELEMENT_NODE && node->ns == nullptr && name == Name(node);
}

std::vector<xmlNodePtr> RecordsAt(xmlDocPtr doc, const std::vector<std::string>& path)
{
    // The walk starts at the document node, so the first step names the document element.
    std::vector<xmlNodePtr> level{reinterpret_cast<xmlNodePtr>(doc)};
    for (const std::string& step : path) {
        std::vector<xmlNodePtr> next;
        for (xmlNodePtr parent : level)
            for (xmlNodePtr child = parent->children; child; child = child->next)
                if (IsPlainElement(child, step)) next.push_back(child);
        level = std::move(next);
    }
    return level;
}

void AddOnce(std::vector<xmlNodePtr>& records, xmlNodePtr record)
{
    // Only the last entry is compared: a record's fields are all visited before the next record,
    // so a record with two equal fields is added once.
    if (records.empty() || records.back() != record) records.push_back(record);
}

// Element names from the document element down to the node (to its parent element for other
// kinds of node); nullopt for a node that is not in the document. The names stay the nodes'
// own: every field written in a walk asks this.
std::optional<std::vector<const char*>> ElementPath(xmlNodePtr node)
{
    std::vector<const char*> reversed;
    // A text or attribute change counts as a change to its parent element.
    if (node->type != XML_ELEMENT_NODE && node->type != XML_DOCUMENT_NODE) node = node->parent;
    for (; node; node = node->parent) {
        // Reaching the document node shows the node is attached; a detached subtree ends at a null
        // parent and gives nullopt.
        if (node->type == XML_DOCUMENT_NODE) return std::vector<const char*>(reversed.rbegin(), reversed.rend());
        if (node->type == XML_ELEMENT_NODE) reversed.push_back(Name(node));
    }
    return std::nullopt;
}

// One path starts with the other.
bool OnOneLine(const std::vector<const char*>& changed, const std::vector<std::string>& keyPath)
{
    // Changed path a/b and key path a/b/c/id agree on a/b, so that table is dropped; a change
    // under a/x leaves it.
    const size_t common = std::min(changed.size(), keyPath.size());
    for (size_t i = 0; i < common; ++i)
        if (keyPath[i] != changed[i]) return false;
    return true;
}

}  // namespace

KeyIndex::Table KeyIndex::Build(xmlDocPtr doc, const KeyedQuery& query)
{
    Table table;
    table.keyPath = query.RecordPath();
    const std::vector<std::string> recordPath = table.keyPath;
    const std::string field = query.Field();
    table.keyPath.push_back(field);
    for (xmlNodePtr record : RecordsAt(doc, recordPath)) {
        for (xmlNodePtr child = record->children; child; child = child->next) {
            if (!IsPlainElement(child, field)) continue;
            // xmlNodeGetContent joins all descendant text, and null content counts as the empty
            // key.
            xmlChar* content = xmlNodeGetContent(child);
            const char* text = content ? reinterpret_cast<const char*>(content) : "";
            AddOnce(table.byText[text], record);
            // NaN keeps a record out of byNumber, while " 42 " and "42.0" both land under 42,
            // since XPath number conversion accepts them both.
            const double number = xmlXPathCastStringToNumber(reinterpret_cast<const xmlChar*>(text));
            if (!std::isnan(number)) AddOnce(table.byNumber[number], record);
            xmlFree(content);
        }
    }
    return table;
}

std::vector<xmlNodePtr> KeyIndex::Find(xmlDocPtr doc, const KeyedQuery& query)
{
    if (query.match == KeyedQuery::Match::Nothing) return {};
    auto found = tables_.find(query.table);
    // A table is built from the first query that names it, and later queries with the same table
    // name reuse it as it is.
    if (found == tables_.end()) found = tables_.emplace(query.table, Build(doc, query)).first;
    const Table& table = found->second;
    if (query.match == KeyedQuery::Match::Text) {
        const auto records = table.byText.find(query.text);
        return records == table.byText.end() ? std::vector<xmlNodePtr>{} : records->second;
    }
    const auto records = table.byNumber.find(query.number);
    return records == table.byNumber.end() ? std::vector<xmlNodePtr>{} : records->second;
}

void KeyIndex::NoteChange(xmlNodePtr node)
{
    if (tables_.empty()) return;
    const auto changed = ElementPath(node);
    if (!changed) return;  // outside the document: no table lists it
    for (auto table = tables_.begin(); table != tables_.end();) {
        // erase returns the following element, so the loop stays valid while it removes tables.
        table = OnOneLine(*changed, table->second.keyPath) ? tables_.erase(table) : std::next(table);
    }
}

}  // namespace quorrin
