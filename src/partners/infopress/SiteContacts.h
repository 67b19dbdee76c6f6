#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The phone number and reference an advert shows, before and after the site's substitution.
struct AdvertContacts {
    std::string Phone;
    std::string Reference;
};

// Applies every site whose idSite is the vehicle's id_Track in upper case, in document order. A
// site whose Telephone is the phone as it stands (so one site may take up another's number)
// gives its SRTel, and the reference is then written in upper case; a site whose Mail is the
// vehicle's e-mail as read before gives its SRMail to the record's email field. Each counts in
// PhoneSubstitutions or MailSubstitutions; form.CurrentSite keeps the sites found.
// Windows-1252.
void SubstituteAdvertContacts(TForm1& form, const IXMLCursor& vehicle,
                              const std::string& emailAsRead, AdvertContacts& contacts);

}  // namespace quorrin
