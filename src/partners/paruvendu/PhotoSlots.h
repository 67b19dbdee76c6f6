#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

// A vehicle of the ParuVendu feed carries at most six photo URLs, in NomPhoto1..NomPhoto6.
inline constexpr int kPhotoSlots = 6;

// "NomPhoto" + slot.
std::string PhotoSlotName(int slot);

// Writes the URL (Windows-1252) into the first empty slot of the vehicle the cursor stands on,
// creating the element when missing; a vehicle whose six slots are filled is left as it is.
// Slots before firstSlot are known to be filled and are not read again. Returns the slot
// after the one filled, or kPhotoSlots + 1 when every slot is filled.
int FillFirstEmptyPhotoSlot(const IXMLCursor& vehicle, const std::string& url, int firstSlot = 1);

}  // namespace quorrin
