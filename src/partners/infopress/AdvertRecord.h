#pragma once

#include "partners/infopress/Rad1Account.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// How the vehicles of one run are rewritten.
struct AdvertOptions {
    bool Rad1 = false;  // Rad1's advert text and account fields
    Rad1PasswordParts Password;
};

// Rewrites the vehicle the cursor stands on into an advert: the site's contacts, the title
// (Titre) and text (Texte), the phone without dots, the trimmed warranty and, for Rad1, the
// account fields. `document` is the export data document, for the equipment labels.
void RewriteAdvertRecord(TForm1& form, const IXMLCursor& document, const IXMLCursor& vehicle,
                         const AdvertOptions& options);

}  // namespace quorrin
