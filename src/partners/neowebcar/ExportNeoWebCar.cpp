/*
 * Runs the NeoWebCar export: loads settings and the export document, fills photo link slots,
 * builds the feed text, saves a dated copy of the document and writes the feed under the Windows
 * Temp\Quorrin folder. Upload and announcement happen only when settings.Send is set, and the mail
 * goes out only after DeliveryReached accepts the FTP status.
 */
#include "partners/neowebcar/ExportNeoWebCar.h"

#include "app/ClosingJournal.h"
#include "app/DatedNames.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/ExportDataDocument.h"
#include "data/FeedFileOutput.h"
#include "delivery/DeliverByFtp.h"
#include "delivery/SendMail.h"
#include "partners/neowebcar/NeoWebCarFeed.h"
#include "partners/neowebcar/NeoWebCarSettings.h"
#include "partners/neowebcar/PhotoLinkSlots.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"

namespace quorrin {

namespace {

// The partner downloads the feed from the dealer's web space, so it is told only once the file
// is really there; a failed upload is announced to nobody.
void DeliverAndAnnounce(TForm1& form, const NeoWebCarSettings& settings,
                        const std::string& feedPath, const std::string& summary)
{
    const std::string status = DeliverByFtp(form, feedPath, true);
    form.WriteJournal(status + Ansi("Fichier VO actualisé sur site FTP : ") + summary);
    if (!DeliveryReached(status)) {
        form.WriteJournal(Ansi("Mail non envoyé : le fichier n'a pas été transféré"));
        return;
    }
    SendMail(form, settings.ExportFolderUrl + settings.FeedFileName, summary);
}

}  // namespace

void ExportNeoWebCar(TForm1& form)
{
    // One time stamp serves the feed's dates and the dated document name, so both agree.
    const DateTime runTime = Now();
    const NeoWebCarSettings settings = LoadNeoWebCarSettings(form);
    IXMLCursor document =
        OpenExportDocument(exportdata::DocumentPath(exportdata::Folder, "NeoWebCar"));
    IXMLCursor vehicles = document->Select(exportdata::VehiclesPath);
    ResetRunCounters(form);

    // Slots are filled before the feed is built, since each line reads its photo cells from them.
    FillPhotoLinkSlots(form, document);
    const NeoWebCarFeed feed = BuildNeoWebCarFeed(form, document, vehicles, runTime);
    // Saved after building, so the copy holds the filled photo slots.
    document->Save(DatedDocumentPath(runTime));
    const std::string feedPath = WindowsSubfolder("\\Temp\\Quorrin\\" + settings.FeedFileName);
    WriteAnsiStringToFile(feed.Text, feedPath);
    const std::string summary = SummaryText(form.Counters.VoCount, feed.Tally);

    RestartJournal(form);
    form.WriteJournal(Ansi("Fichier Transféré par Mail : ") + feedPath);
    if (settings.Send) DeliverAndAnnounce(form, settings, feedPath, summary);
    form.ExportDone = true;
}

}  // namespace quorrin
