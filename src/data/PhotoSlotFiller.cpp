/*
 * Hands out a record's empty photo slots in order. For each XML node it keeps the next slot to
 * check, so each call carries on where the previous one stopped.
 */
#include "data/PhotoSlotFiller.h"

#include "data/RecordFields.h"

namespace quorrin {

PhotoSlotFiller::PhotoSlotFiller(SlotName slotName, int slots) : slotName_(slotName), slots_(slots)
{
}

int PhotoSlotFiller::TakeFirstEmpty(const IXMLCursor& record)
{
    int& firstUnread = firstUnread_.try_emplace(record->XMLDOMNode(), 1).first->second;
    for (; firstUnread <= slots_; ++firstUnread) {
        // Post-increment returns this slot and moves past it, so the same slot is never offered
        // twice.
        if (record->GetValue(slotName_(firstUnread)).empty()) return firstUnread++;
    }
    return 0;
}

bool PhotoSlotFiller::FillFirstEmpty(const IXMLCursor& record, const std::string& value)
{
    const int slot = TakeFirstEmpty(record);
    if (slot == 0) return false;
    WriteField(record, slotName_(slot), value);
    return true;
}

}  // namespace quorrin
