/*
 * Replaces a vehicle record's phone and mail values with those of matching site records, counting
 * each replacement in the form's counters. Both entry points read the vehicle's two values once
 * and select sites by a key taken from the vehicle in upper case. They store that selection in
 * form.CurrentSite and apply the chosen sites through ApplySite.
 */
#include "app/SiteSubstitution.h"

#include "app/TForm1.h"
#include "data/ExportDataDocument.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

namespace field = exportdata::field;

std::string UpperCaseValue(const IXMLCursor& record, const std::string& fieldName)
{
    // The cursor value is converted to Windows-1252 for AnsiUpperCase, then converted back to
    // UTF-8 for the selection path.
    return AnsiToUtf8(AnsiUpperCase(Utf8ToAnsi(record->GetValue(fieldName))));
}

struct Contacts {
    std::string Phone;
    std::string Mail;
};

void ApplySite(TForm1& form, const IXMLCursor& site, const IXMLCursor& vehicle, const Contacts& read,
               const std::string& phoneField, const std::string& mailField)
{
    // Compares with the values read before any site was applied, so a later matching site
    // overwrites an earlier replacement instead of being compared with it.
    if (site->GetValue(field::Telephone) == read.Phone) {
        vehicle->SetValue(phoneField, site->GetValue(field::SRTel));
        ++form.Counters.PhoneSubstitutions;
    }
    if (site->GetValue(field::Mail) == read.Mail) {
        vehicle->SetValue(mailField, site->GetValue(field::SRMail));
        ++form.Counters.MailSubstitutions;
    }
}

}  // namespace

void SubstituteSiteContacts(TForm1& form, const IXMLCursor& vehicle, const std::string& phoneField,
                            const std::string& mailField)
{
    const Contacts read{vehicle->GetValue(phoneField), vehicle->GetValue(mailField)};
    form.CurrentSite = vehicle->Select(exportdata::SitesByIdPath(UpperCaseValue(vehicle, field::id_Track)));
    for (; !form.CurrentSite->Eof(); form.CurrentSite->Next())
        ApplySite(form, form.CurrentSite, vehicle, read, phoneField, mailField);
}

void SubstituteSiteContactsByLabel(TForm1& form, const IXMLCursor& vehicle,
                                   const std::string& phoneField, const std::string& mailField)
{
    const Contacts read{vehicle->GetValue(phoneField), vehicle->GetValue(mailField)};
    form.CurrentSite = vehicle->Select(exportdata::SitesByLabelPath(UpperCaseValue(vehicle, field::InfoVille)));
    // Only the first site of the selection is applied; an empty selection changes nothing.
    if (!form.CurrentSite->Eof()) ApplySite(form, form.CurrentSite, vehicle, read, phoneField, mailField);
}

}  // namespace quorrin
