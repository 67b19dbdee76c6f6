/*
 * Runs the AnnoncesJaunes export. It reads the dealer's customer number and walks the vehicles of
 * the exported document, building one quoted row for each. It then packs the rows under a file
 * name made from the customer number and delivers the archive. Warranty notices gathered during
 * the walk are written only after packing. ExportDone is set last, so it stays false when any
 * earlier step does not return.
 */
#include "partners/annoncesjaunes/ExportAnnoncesJaunes.h"

#include <vector>

#include "app/ConnectionSettings.h"
#include "app/Defaults.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/ExportDataDocument.h"
#include "data/FeedCells.h"
#include "partners/annoncesjaunes/AnnoncesJaunesRow.h"
#include "partners/annoncesjaunes/AnnoncesJaunesVehicle.h"
#include "partners/quotedfeeds/QuotedFeedDelivery.h"
#include "partners/quotedfeeds/QuotedFeedText.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "xml/XMLCursor.h"

namespace quorrin {

namespace {

// The dealer's customer number at AnnoncesJaunes: the first cell of every row and the name of
// the files.
std::string ReadIdClient(const TForm1& form)
{
    return form.Ini->ReadString(form.PartnerName, "idClient", defaults::annoncesjaunes::idClient);
}

}  // namespace

void ExportAnnoncesJaunes(TForm1& form)
{
    PrepareWorkingFolder();
    FillConnectionEdits(form);
    const std::string idClient = ReadIdClient(form);

    const IXMLCursor document = OpenExportDocument(
        exportdata::DocumentPath(exportdata::Folder, "AnnoncesJaunes"));
    IXMLCursor vehicles = document->Select(exportdata::VehiclesPath);
    ResetRunCounters(form);
    QuotedRows rows;
    std::string finishedRows;
    std::vector<std::string> notices;
    for (; !vehicles->Eof(); NextRecord(vehicles)) {
        // Counted before the row is built, so the first vehicle is written with VoCount 1.
        ++form.Counters.VoCount;
        const AnnoncesJaunesVehicle vehicle =
            TakeUpAnnoncesJaunesVehicle(form, vehicles, idClient, notices);
        // Row is cleared for each vehicle while Header is filled only during the first, so each
        // finished line holds the cells of one vehicle.
        rows.Row.clear();
        AppendAnnoncesJaunesRow(rows, form.Counters.VoCount, vehicle);
        // Each row ends with CR LF, including the last one.
        finishedRows += rows.Row + "\r\n";
    }

    const std::string archive =
        PackQuotedFeed(form, SafeFileName(idClient), QuotedFeedText(rows.Header, finishedRows));
    // Said after the journal's restart, so that the journal file keeps them with the outcome.
    for (const std::string& notice : notices) form.WriteWarning(notice);
    DeliverQuotedFeed(form, archive, "");
    form.ExportDone = true;
}

}  // namespace quorrin
