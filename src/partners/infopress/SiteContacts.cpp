#include "partners/infopress/SiteContacts.h"

#include "app/TForm1.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {
namespace field = exportdata::field;
}  // namespace

void SubstituteAdvertContacts(TForm1& form, const IXMLCursor& vehicle,
                              const std::string& emailAsRead, AdvertContacts& contacts)
{
    const std::string site = AnsiUpperCase(ReadField(vehicle, field::id_Track));
    form.CurrentSite = vehicle->Select(exportdata::SitesByIdPath(AnsiToUtf8(site)));
    for (; !form.CurrentSite->Eof(); form.CurrentSite->Next()) {
        if (ReadField(form.CurrentSite, field::Telephone) == contacts.Phone) {
            contacts.Phone = ReadField(form.CurrentSite, field::SRTel);
            contacts.Reference = AnsiUpperCase(contacts.Reference);
            ++form.Counters.PhoneSubstitutions;
        }
        if (ReadField(form.CurrentSite, field::Mail) == emailAsRead) {
            WriteField(vehicle, "email", ReadField(form.CurrentSite, field::SRMail));
            ++form.Counters.MailSubstitutions;
        }
    }
}

}  // namespace quorrin
