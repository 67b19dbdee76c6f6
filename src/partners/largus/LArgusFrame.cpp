/*
 * Holds steps shared by partner exports: preparing the working folder under Windir, copying INI
 * connection settings into the form, opening the export document, rewriting a vehicle's contacts
 * from its site records, naming the dated document copy and journaling photo updates.
 * OpenExportDocument resets the counters that SubstituteSiteContacts and JournalPhotoUpdates use,
 * so it runs before the vehicle walk.
 */
#include "partners/largus/LArgusFrame.h"

#include "app/ConfigFlags.h"
#include "app/Defaults.h"
#include "app/TForm1.h"
#include "data/ExportDataDocument.h"
#include "platform/Ansi.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"

namespace quorrin {

namespace {

std::string WorkingFolder()
{
    return GetEnv("Windir") + "\\TEMP\\Quorrin";
}

}  // namespace

void CreateWorkingFolder()
{
    if (!DirectoryExists(WorkingFolder())) CreateDir(WorkingFolder());
}

void LoadConnectionSettings(TForm1& form)
{
    const IniFile& ini = *form.Ini;
    // Photo server settings always come from the [Marnoth] section, whatever partner runs.
    form.paramServeurMarnoth = ini.ReadString("Marnoth", "ServeurFTP", defaults::marnoth::ServeurFTP);
    form.paramUserMarnoth = ini.ReadString("Marnoth", "User", defaults::marnoth::User);
    form.paramPasswordMarnoth = ini.ReadString("Marnoth", "PassWord", defaults::marnoth::PassWord);
    form.paramRepertMarnoth = ini.ReadString("Marnoth", "PathFTP", defaults::marnoth::PathFTP);
    // The partner's own section falls back to the paruvendu defaults, except for PathFTP.
    const std::string& section = form.PartnerName;
    form.paramServeur = ini.ReadString(section, "ServeurFTP", defaults::paruvendu::ServeurFTP);
    form.paramUser = ini.ReadString(section, "User", defaults::paruvendu::User);
    form.paramPassword = ini.ReadString(section, "PassWord", defaults::paruvendu::PassWord);
    form.paramRepert = ini.ReadString(section, "PathFTP", defaults::partner::PathFTP);
    form.TestPhotoServer = TestFTPMarnothOn(ini, section);
    form.ControlsChanged();
}

std::string LArgusFolder(TForm1& form)
{
    // Windir is joined directly to PathTemp, so with Windir "C:\Windows" a PathTemp of "\X" gives
    // "C:\Windows\X"; the setting needs its leading backslash.
    return GetEnv("Windir") + form.Ini->ReadString(form.PartnerName, "PathTemp",
                                                   defaults::largus::PathTemp);
}

IXMLCursor OpenExportDocument(TForm1& form, const std::string& path)
{
    IXMLCursor document = TXMLCursor::Create();
    document->Load(path);
    // Resetting here starts each run's counters at zero once the document is loaded.
    form.Counters = RunCounters{};
    return document;
}

void SubstituteSiteContacts(TForm1& form, const IXMLCursor& document, const IXMLCursor& vehicle,
                            const char* phoneField, const char* mailField)
{
    // The site id is upper-cased in Windows-1252 and returned to UTF-8 to match document values,
    // so "ab" finds site "AB".
    const std::string site = AnsiToUtf8(AnsiUpperCase(Utf8ToAnsi(vehicle->GetValue("id_Track"))));
    // Read before the loop, so later site records compare against the original values, not one an
    // earlier site wrote.
    const std::string phone = vehicle->GetValue(phoneField);
    const std::string mail = vehicle->GetValue(mailField);
    form.CurrentSite = document->Select(exportdata::SitesByIdPath(site));
    for (; !form.CurrentSite->Eof(); form.CurrentSite->Next()) {
        if (form.CurrentSite->GetValue("Telephone") == phone) {
            vehicle->SetValue(phoneField, form.CurrentSite->GetValue("SRTel"));
            ++form.Counters.PhoneSubstitutions;
        }
        if (form.CurrentSite->GetValue("Mail") == mail) {
            vehicle->SetValue(mailField, form.CurrentSite->GetValue("SRMail"));
            ++form.Counters.MailSubstitutions;
        }
    }
}

std::string DatedCopyPath(const DateTime& now)
{
    // Minute resolution: two runs in the same minute get the same name.
    return WorkingFolder() + "\\" + FormatDateTime("yyyymmddhhnn", now) + ".xml";
}

void JournalPhotoUpdates(TForm1& form)
{
    if (form.Counters.PhotoUpdates == 0) return;
    form.WriteJournal(Ansi("Nb Photos Mises à jour : ") + IntToStr(form.Counters.PhotoUpdates) +
                      " photos --- ");
}

}  // namespace quorrin
