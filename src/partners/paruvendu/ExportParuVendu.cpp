#include "partners/paruvendu/ExportParuVendu.h"

#include "app/ClosingJournal.h"
#include "app/ConnectionSettings.h"
#include "app/DatedNames.h"
#include "app/Defaults.h"
#include "app/DocumentCleanup.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/ExportDataDocument.h"
#include "delivery/DeliverByFtp.h"
#include "partners/paruvendu/FeedTextRewrite.h"
#include "partners/paruvendu/PhotoLinks.h"
#include "partners/paruvendu/VehicleRewrite.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"
#include "xml/XMLCursor.h"

#include <utility>

namespace quorrin {

namespace {

VehicleRewriteOptions ReadRewriteOptions(const TForm1& form, const std::string& name)
{
    VehicleRewriteOptions options;
    options.ExpandEquipment = form.Ini->ReadString(form.PartnerName, "FlgInfoEquip",
                                                   defaults::paruvendu::FlgInfoEquip) != "0";
    options.SellerWithTelephone = name == "PARUVENDU";
    return options;
}

void RewriteVehicles(TForm1& form, const IXMLCursor& document,
                     const VehicleRewriteOptions& options)
{
    const IXMLCursor vehicles = SelectVehicles(form, document, FirstSelectJournalLine());
    for (; !vehicles->Eof(); NextRecord(vehicles)) {
        ++form.Counters.VoCount;
        RewriteVehicle(form, document, vehicles, options);
    }
}

// The gateway's element names, through the document's text; the text comes back as the
// document, so that it is saved in the encoding its declaration names. Of a large document only
// one whole form is held at a time besides the next: the edited document is let go (the site
// look-up of the walk included) before its text is converted, and each text before the document
// is built again.
IXMLCursor ReloadRewrittenText(TForm1& form, IXMLCursor document)
{
    std::string utf8 = document->XML();
    document.reset();
    form.CurrentSite.reset();
    std::string text = RewriteFeedText(Utf8ToAnsi(std::exchange(utf8, {})));
    form.WriteJournal("Result : " + text);
    form.WriteJournal(Ansi("Après Replacements"));
    utf8 = AnsiToUtf8(std::exchange(text, {}));
    IXMLCursor feed = TXMLCursor::Create();
    feed->LoadXML(std::exchange(utf8, {}));
    form.WriteJournal("Avant Enregistrement");
    return feed;
}

void DeleteBrandJournal(const TForm1& form)
{
    const std::string path = WindowsSubfolder("\\TEMP\\Marque" + form.PartnerName + ".log");
    if (FileExists(path)) DeleteFileAt(path);
}

std::string TransferSummary(const TForm1& form)
{
    return form.ArchivePath + " - " + IntToStr(form.Counters.VoCount) + " VO - " +
           IntToStr(form.Counters.PhotoCount) + " photos";
}

}  // namespace

void ExportParuVendu(TForm1& form, const std::string& name)
{
    PrepareWorkingFolder();
    const VehicleRewriteOptions options = ReadRewriteOptions(form, name);
    FillConnectionEdits(form);
    IXMLCursor document =
        OpenExportDocument(exportdata::DocumentPath(exportdata::FolderLowerInitial, name));
    ResetRunCounters(form);

    RewriteVehicles(form, document, options);
    TakeUpPhotoLinks(form, document);
    RemoveLookupGroups(form, document);
    document = ReloadRewrittenText(form, std::move(document));

    const DateTime now = Now();
    document->Save(DatedDocumentPath(now));
    const std::string feedPath =
        WorkingFilePath(DatedName("SorbaneDatasVO-", "yyyymmdd", now, ".xml"));
    document->Save(feedPath);
    DeleteBrandJournal(form);

    RestartJournal(form);
    JournalUpdatedPhotos(form);
    JournalTransferStart(form, TransferSummary(form));
    const std::string status = DeliverByFtp(form, feedPath, true);
    form.WriteJournal(status + Ansi("Fichier VO actualisé sur site FTP : ") + form.PartnerName +
                      " - " + feedPath);
    form.ExportDone = true;
}

}  // namespace quorrin
