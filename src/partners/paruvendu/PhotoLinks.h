#pragma once

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// Walks every photo link of the document in order: the link's photo URL goes into the first
// empty photo slot of its vehicle (a link to no vehicle fills nothing), and every photo is
// brought in step with the photo server, whether or not its vehicle exists.
void TakeUpPhotoLinks(TForm1& form, const IXMLCursor& document);

}  // namespace quorrin
