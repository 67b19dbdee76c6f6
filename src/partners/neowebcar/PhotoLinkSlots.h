#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// A NeoWebCar vehicle carries up to seven photo URLs, in LienImage1..LienImage7.
inline constexpr int kNeoWebCarPhotoSlots = 7;

// "LienImage" + slot.
std::string PhotoLinkField(int slot);

// Fills the photo slots of the loaded document's vehicles from its photo elements, in document
// order: each photo's URL (URLImages + "/" + NomImage + ".jpg") goes into the first empty slot
// of the vehicle of its idVO, after the links the record already had. A photo of no vehicle, or
// of a vehicle whose seven slots are full, is dropped. Journals "Après premier Select
// LiensImages" once the photos are selected.
void FillPhotoLinkSlots(TForm1& form, const IXMLCursor& document);

}  // namespace quorrin
