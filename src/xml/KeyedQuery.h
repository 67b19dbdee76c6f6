#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrin {

// An XPath of the form "/a/b/record[field=value]" (value quoted, or unquoted for a number),
// the shape of every look-up by key the partner procedures make inside their loops.
struct KeyedQuery {
    enum class Match { Text, Number, Nothing };

    std::string table;  // "/a/b/record[field": the record path and the field, as written
    size_t fieldStart = 0;  // where the field's name starts in table
    Match match = Match::Nothing;
    std::string text;    // Match::Text: the string value compared
    double number = 0;   // Match::Number: the number compared

    // Element names from the document element down to the records.
    std::vector<std::string> RecordPath() const;
    std::string Field() const { return table.substr(fieldStart); }
};

// The keyed query the XPath stands for; nullopt when it has another shape. An unquoted value
// that is not a number gives Match::Nothing: no record has such a key.
std::optional<KeyedQuery> ParseKeyedQuery(std::string_view xpath);

// True for an XPath that is one plain element name ("Prix", "idVO"): a child look-up.
bool IsPlainName(std::string_view xpath);

}  // namespace quorrin
