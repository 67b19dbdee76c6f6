#pragma once

#include <functional>
#include <map>
#include <string>

namespace quorrin {

// One vehicle as the AutoScout24 and VPN column tables see it: the record's fields as
// Windows-1252 texts, and the values of its line that do not come from the record itself.
class FeedRecord {
public:
    // Reads one field of the vehicle record; "" when the record lacks it.
    using FieldSource = std::function<std::string(const std::string& field)>;

    explicit FeedRecord(FieldSource source);

    // Each field is read once: the equipment lists feed dozens of cells.
    const std::string& Field(const std::string& name) const;

    std::string IdClient;
    std::string Reference;
    bool HasPhoto = false;

private:
    FieldSource source_;
    mutable std::map<std::string, std::string> fields_;
};

}  // namespace quorrin
