#pragma once

#include <limits>
#include <string>
#include <unordered_map>

#include <libxml/tree.h>

#include "xml/XMLCursor.h"

namespace quorrin {

// Finds the first empty photo slot of a record (slot elements named slotName(1), slotName(2),
// ...) for a walk over the photo links that fills each slot it is given with a non-empty value.
// Slots only ever fill during such a walk, so the search for a record's next link starts past
// the slot its previous link took instead of reading every slot again from the first.
class PhotoSlotFiller {
public:
    using SlotName = std::string (*)(int);

    explicit PhotoSlotFiller(SlotName slotName, int slots = std::numeric_limits<int>::max());

    // The first slot of the record's current node whose value is empty, which the caller is to
    // fill with a non-empty value; 0 when every slot is taken.
    int TakeFirstEmpty(const IXMLCursor& record);

    // Same, and fills it with value (Windows-1252); false when every slot is taken.
    bool FillFirstEmpty(const IXMLCursor& record, const std::string& value);

private:
    SlotName slotName_;
    int slots_;
    std::unordered_map<xmlNodePtr, int> firstUnread_;
};

}  // namespace quorrin
