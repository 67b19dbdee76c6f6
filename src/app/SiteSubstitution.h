#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The contact substitution of a vehicle record: a site may advertise its own telephone and
// e-mail address instead of those the record carries. The record's phone and mail fields (named
// per document: "telephone"/"email", "TELEPHONE_A_AFFICHER"/"EMAIL_A_AFFICHER" ...) are read
// once; every site record that matches is then applied in document order, each comparing with
// those first values exactly, so the last matching site wins and every replacement counts in
// PhoneSubstitutions or MailSubstitutions. form.CurrentSite keeps the sites found.

// Sites whose idSite is the vehicle's id_Track in upper case.
void SubstituteSiteContacts(TForm1& form, const IXMLCursor& vehicle, const std::string& phoneField,
                            const std::string& mailField);

// The first site whose Site is the vehicle's InfoVille in upper case (TopAnnonces).
void SubstituteSiteContactsByLabel(TForm1& form, const IXMLCursor& vehicle,
                                   const std::string& phoneField, const std::string& mailField);

}  // namespace quorrin
