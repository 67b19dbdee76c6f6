#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <libxml/tree.h>

#include "xml/KeyedQuery.h"

namespace quorrin {

// Answers keyed queries from tables built on first use: for a record path and a field, the
// records by the field's string value and by its value as a number (XPath's comparisons).
//
// A table goes stale only when a change touches a node on its record path or inside one of its
// key fields, so writing other fields of the records (the usual work inside a walk) keeps it.
class KeyIndex {
public:
    // The records the query selects, in document order.
    std::vector<xmlNodePtr> Find(xmlDocPtr doc, const KeyedQuery& query);

    // Called for a node just inserted, about to be removed, or whose content changes.
    void NoteChange(xmlNodePtr node);

private:
    struct Table {
        std::vector<std::string> keyPath;  // record path followed by the field
        std::unordered_map<std::string, std::vector<xmlNodePtr>> byText;
        std::unordered_map<double, std::vector<xmlNodePtr>> byNumber;
    };

    static Table Build(xmlDocPtr doc, const KeyedQuery& query);

    std::map<std::string, Table> tables_;
};

}  // namespace quorrin
