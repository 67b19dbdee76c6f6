#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// A vehicle carries the web addresses of its photos in photo1..photo6 and, for Rad1,
// Rad1_photo1..Rad1_photo10.
inline constexpr int kPhotoSlots = 6;
inline constexpr int kRad1PhotoSlots = 10;

std::string PhotoSlot(int slot);      // "photo" + slot
std::string Rad1PhotoSlot(int slot);  // "Rad1_photo" + slot

// Walks every photo link in document order ("Après premier Select LiensImages" first), counting
// each in PhotoCount: the address URLImages + "/" + NomImage + ".jpg" goes into the first empty
// slot of each of the two series of its vehicle (none once a series is full; a link to no
// vehicle fills nothing). The photos themselves stay where they are.
void AttachPhotoAddresses(TForm1& form, const IXMLCursor& document);

}  // namespace quorrin
