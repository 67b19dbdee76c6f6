/*
 * Names ParuVendu's NomPhoto slots and fills them one URL at a time. The slot number it returns
 * lets the caller resume the search where it stopped.
 */
#include "partners/paruvendu/PhotoSlots.h"

#include "data/RecordFields.h"

namespace quorrin {

std::string PhotoSlotName(int slot)
{
    return "NomPhoto" + std::to_string(slot);
}

int FillFirstEmptyPhotoSlot(const IXMLCursor& vehicle, const std::string& url, int firstSlot)
{
    for (int slot = firstSlot; slot <= kPhotoSlots; ++slot) {
        const std::string field = PhotoSlotName(slot);
        if (vehicle->GetValue(field).empty()) {
            WriteField(vehicle, field, url);
            return slot + 1;
        }
    }
    return kPhotoSlots + 1;
}

}  // namespace quorrin
