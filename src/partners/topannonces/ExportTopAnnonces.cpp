#include "partners/topannonces/ExportTopAnnonces.h"

#include "app/ClosingJournal.h"
#include "app/ConnectionSettings.h"
#include "app/Defaults.h"
#include "app/DocumentCleanup.h"
#include "app/RunArchive.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/DocumentReload.h"
#include "data/ExportDataDocument.h"
#include "delivery/DeliverByFtp.h"
#include "delivery/TZip.h"
#include "partners/topannonces/FeedFileNames.h"
#include "partners/topannonces/FeedShape.h"
#include "partners/topannonces/PhotoLinks.h"
#include "partners/topannonces/PhotoMarkup.h"
#include "partners/topannonces/VehicleRewrite.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "xml/XMLCursor.h"

namespace quorrin {

namespace {

using namespace topannonces;

// Where one run writes: its names are fixed when it starts.
struct RunFiles {
    std::string Feed;
    std::string Archive;
    std::string DatedCopy;
};

RunFiles PrepareRunFiles(TForm1& form, const DateTime& runStart)
{
    const std::string codeClient = form.Ini->ReadString(form.PartnerName, "CodeClient",
                                                        defaults::topannonces::CodeClient);
    return {WorkingFilePath(FeedFileName(codeClient, runStart)),
            ArchiveInWorkingFolder(form, ArchiveFileName(codeClient)),
            WorkingFilePath(DatedCopyName(runStart))};
}

// Window messages wait until the photos: the vehicle walk does not pump them.
void RewriteVehicles(TForm1& form, const IXMLCursor& document)
{
    const IXMLCursor vehicles = SelectVehicles(form, document, FirstSelectJournalLine());
    for (; !vehicles->Eof(); vehicles->Next()) {
        ++form.Counters.VoCount;
        RewriteVehicle(form, document, vehicles);
    }
    // The last site looked up would hold the loaded tree through every reload.
    form.CurrentSite.reset();
}

// The document takes the text as its content and is saved as the dated copy, which shows each
// stage of the rewrite; a text the rewrite left malformed ends the export here. Between stages
// only the text is needed, so the tree goes once saved.
void ReloadAndSave(IXMLCursor& document, const std::string& text, const std::string& datedCopy)
{
    ReloadDocument(document, AnsiToUtf8(text));
    document->Save(datedCopy);
    document.reset();
}

// The serialised text goes once the photos are marked up in it.
std::string ShapeFeedText(TForm1& form, IXMLCursor& document, const RunFiles& files)
{
    std::string marked;
    {
        const std::string serialised = Utf8ToAnsi(document->XML());
        ReloadAndSave(document, serialised, files.DatedCopy);
        marked = MarkUpPhotos(serialised);
    }
    ReloadAndSave(document, marked, files.DatedCopy);
    const std::string feed = ShapeFeed(marked);
    form.WriteJournal("Result : " + feed);
    form.WriteJournal(Ansi("Après Remplacements"));
    return feed;
}

// The document's encoding is the one the feed's declaration names.
void SaveFeed(TForm1& form, IXMLCursor& document, const std::string& feed, const RunFiles& files)
{
    ReloadDocument(document, AnsiToUtf8(feed));
    form.WriteJournal("Avant Enregistrement");
    document->Save(files.Feed);
    document->Save(files.DatedCopy);
}

void PackFeed(TForm1& form, const RunFiles& files)
{
    TZip zip(&form.View());
    if (FileExists(files.Archive)) DeleteFileAt(files.Archive);
    zip.SetArchiveFileName(files.Archive);
    zip.FileSpecs.push_back(files.Feed);
    zip.Add();
    form.MemoAdd("Fichier " + files.Archive + Ansi(" créé"));
}

void Deliver(TForm1& form, const RunFiles& files)
{
    const std::string status = DeliverByFtp(form, files.Archive, true);
    form.WriteJournal(status + Ansi("Fichier VO actualisé sur site FTP : ") +
                      ExtractFileName(files.Archive) + " - " + IntToStr(form.Counters.VoCount) +
                      " VO");
}

}  // namespace

void ExportTopAnnonces(TForm1& form)
{
    const RunFiles files = PrepareRunFiles(form, Now());
    PrepareWorkingFolder();
    FillConnectionEdits(form);

    IXMLCursor document =
        OpenExportDocument(exportdata::DocumentPath(exportdata::Folder, "TopAnnonces"));
    ResetRunCounters(form);
    RewriteVehicles(form, document);
    TakeUpPhotoLinks(form, document);
    document->Save(files.DatedCopy);
    RemoveLookupGroups(form, document);
    SaveFeed(form, document, ShapeFeedText(form, document, files), files);

    // Without photo updates the journal file is restarted twice: it then holds only the
    // closing line.
    if (form.Counters.PhotoUpdates == 0) RestartJournal(form);
    PackFeed(form, files);
    RestartJournal(form);
    JournalUpdatedPhotos(form);
    Deliver(form, files);
    form.ExportDone = true;
}

}  // namespace quorrin
