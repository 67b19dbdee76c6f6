/*
 * Memoizes field reads: the first Field call for a name asks the source and stores the text.
 * std::map nodes never move, so the references it returns stay valid.
 */
#include "partners/autoscout24/FeedRecord.h"

#include <utility>

namespace quorrin {

FeedRecord::FeedRecord(FieldSource source) : source_(std::move(source)) {}

const std::string& FeedRecord::Field(const std::string& name) const
{
    auto found = fields_.find(name);
    if (found == fields_.end())
        found = fields_.emplace(name, source_(name)).first;
    return found->second;
}

}  // namespace quorrin
