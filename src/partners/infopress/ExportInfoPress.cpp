#include "partners/infopress/ExportInfoPress.h"

#include <utility>

#include "app/ClosingJournal.h"
#include "app/ConnectionSettings.h"
#include "app/DatedNames.h"
#include "app/DocumentCleanup.h"
#include "app/RunArchive.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/DocumentReload.h"
#include "data/ExportDataDocument.h"
#include "delivery/DeliverByFtp.h"
#include "delivery/TZip.h"
#include "partners/infopress/AdvertRecord.h"
#include "partners/infopress/FeedTextEdits.h"
#include "partners/infopress/PhotoAddresses.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/Paths.h"
#include "xml/XMLCursor.h"

namespace quorrin {

namespace {

bool IsRad1(const std::string& which)
{
    return AnsiUpperCase(which) == "RAD1";
}

// Rad1 advertises the vehicles of the InfoPress document.
IXMLCursor OpenInfoPressDocument(const std::string& which)
{
    const std::string partner = IsRad1(which) ? "InfoPress" : which;
    return OpenExportDocument(exportdata::DocumentPath(exportdata::Folder, partner));
}

AdvertOptions ReadAdvertOptions(const TForm1& form, const std::string& which)
{
    AdvertOptions options;
    options.Rad1 = IsRad1(which);
    if (options.Rad1) options.Password = ReadRad1PasswordParts(form);
    return options;
}

void RewriteAdverts(TForm1& form, const IXMLCursor& document, const AdvertOptions& options)
{
    const IXMLCursor vehicles = SelectVehicles(form, document, FirstSelectJournalLine());
    for (; !vehicles->Eof(); NextRecord(vehicles)) {
        ++form.Counters.VoCount;
        RewriteAdvertRecord(form, document, vehicles, options);
    }
    // The last site looked up would hold the loaded tree through every reload.
    form.CurrentSite.reset();
}

// The feed file is saved at each stage, so a text that no longer parses after the edits leaves
// the last document that did.
// While the text is edited the document's tree is not needed: it goes once saved.
void WriteFeed(TForm1& form, IXMLCursor& document, const std::string& feedPath, bool rad1)
{
    document->Save(feedPath);
    RemoveLookupGroups(form, document);
    std::string text;
    {
        const std::string documentText = document->XML();
        ReloadDocument(document, documentText);
        document->Save(feedPath);
        document.reset();
        text = Utf8ToAnsi(documentText);
    }

    text = EditFeedText(std::move(text), rad1);
    // The journal is read by more people than the partner: the account password stays out.
    form.WriteJournal("Result : " + MaskPasswords(text));
    form.WriteJournal(Ansi("Après Remplacements"));
    ReloadDocument(document, AnsiToUtf8(text));
    form.WriteJournal("Avant Enregistrement");
    document->Save(feedPath);
}

void PackFeed(TForm1& form, const std::string& archivePath, const std::string& feedPath)
{
    if (FileExists(archivePath)) DeleteFileAt(archivePath);
    TZip zip(&form.View());
    zip.SetArchiveFileName(archivePath);
    zip.FileSpecs.push_back(feedPath);
    zip.Add();
}

// Without a partner account the archive stays in the working folder and nothing is sent.
void Deliver(TForm1& form, const std::string& archivePath)
{
    if (form.paramUser.empty()) return;
    const std::string status = DeliverByFtp(form, archivePath, true);
    form.WriteJournal(status + Ansi("Fichier VO actualisé sur site FTP : ") +
                      ExtractFileName(archivePath) + " - " + IntToStr(form.Counters.VoCount) +
                      " VO");
}

}  // namespace

void ExportInfoPress(TForm1& form, const std::string& which)
{
    const DateTime runTime = Now();
    PrepareWorkingFolder();
    FillConnectionEdits(form);
    const AdvertOptions options = ReadAdvertOptions(form, which);
    IXMLCursor document = OpenInfoPressDocument(which);
    ResetRunCounters(form);

    RewriteAdverts(form, document, options);
    AttachPhotoAddresses(form, document);
    const std::string feedPath =
        WorkingFilePath(DatedName(which + "_", "yyyymmdd", runTime, ".xml"));
    WriteFeed(form, document, feedPath, options.Rad1);

    RestartJournal(form);
    const std::string archivePath =
        ArchiveInWorkingFolder(form, DatedName(which + "_", "yyyymmdd", runTime, ".zip"));
    PackFeed(form, archivePath, feedPath);
    form.MemoAdd("Fichier " + archivePath + Ansi(" créé"));
    RestartJournal(form);
    Deliver(form, archivePath);
    form.ExportDone = true;
}

}  // namespace quorrin
