#pragma once

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// Removing the look-up groups that a partner must not receive before a document becomes its
// feed, with the journal lines that mark each removal. A group that is absent is passed over.

// The exclusion list ("Avant Suppression LiensExclusions" before it).
void RemoveExclusionGroup(TForm1& form, const IXMLCursor& document);

// The photo links ("Avant Suppression LiensImages"), the equipment labels ("Avant Suppression
// LiensEquipements") and the aliases ("Après Suppression LiensImages & LiensEquipements &
// Aliases" before, "Après Aliases" after).
void RemoveLookupGroups(TForm1& form, const IXMLCursor& document);

}  // namespace quorrin
