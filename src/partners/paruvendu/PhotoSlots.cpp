#include "partners/paruvendu/PhotoSlots.h"

#include "data/RecordFields.h"

namespace quorrin {

std::string PhotoSlotName(int slot)
{
    return "NomPhoto" + std::to_string(slot);
}

void FillFirstEmptyPhotoSlot(const IXMLCursor& vehicle, const std::string& url)
{
    for (int slot = 1; slot <= kPhotoSlots; ++slot) {
        const std::string field = PhotoSlotName(slot);
        if (vehicle->GetValue(field).empty()) {
            WriteField(vehicle, field, url);
            return;
        }
    }
}

}  // namespace quorrin
