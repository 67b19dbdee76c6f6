#pragma once

#include "xml/XMLCursor.h"

namespace quorrin {
class TForm1;
}  // namespace quorrin

namespace quorrin::topannonces {

// A TopAnnonces vehicle carries at most six photo URLs, in NOMPHOTO1 ... NOMPHOTO6.
inline constexpr int kPhotoSlots = 6;

// Walks every photo link of the document in order: the link's photo URL (URLImages + "/" +
// NomImage + ".jpg") goes into the first empty photo slot of its vehicle (a seventh photo and a
// link to no vehicle fill nothing), and every photo is brought in step with the photo server.
void TakeUpPhotoLinks(TForm1& form, const IXMLCursor& document);

}  // namespace quorrin::topannonces
