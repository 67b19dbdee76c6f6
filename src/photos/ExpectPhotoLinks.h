#pragma once

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// Tells the photo store which photos the walk is about to examine: those of the document's
// photo links, in document order. With TestPhotoServer on, their server folders are then listed
// ahead of the walk; otherwise nothing is asked of the server.
void ExpectPhotoLinks(TForm1& form, const IXMLCursor& document);

}  // namespace quorrin
