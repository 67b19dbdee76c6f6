/*
 * Runs the AxeCibles export over every vehicle of the export document. Each vehicle is taken up
 * with its reference, stamped photos and sale counts, and its quoted row is appended. The rows,
 * with the header, are then packed into an archive and delivered, and the sale summary ends the
 * journal line.
 */
#include "partners/axecibles/ExportAxeCibles.h"

#include "app/ConnectionSettings.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/ExportDataDocument.h"
#include "data/FeedCells.h"
#include "partners/axecibles/AxeCiblesRow.h"
#include "partners/axecibles/AxeCiblesVehicle.h"
#include "partners/axecibles/SaleCounters.h"
#include "partners/quotedfeeds/QuotedFeedDelivery.h"
#include "partners/quotedfeeds/QuotedFeedText.h"
#include "xml/XMLCursor.h"

namespace quorrin {

void ExportAxeCibles(TForm1& form)
{
    PrepareWorkingFolder();
    FillConnectionEdits(form);

    const IXMLCursor document =
        OpenExportDocument(exportdata::DocumentPath(exportdata::Folder, "AxeCibles"));
    IXMLCursor vehicles = document->Select(exportdata::VehiclesPath);
    ResetRunCounters(form);
    SaleCounters counters;
    QuotedRows rows;
    std::string finishedRows;
    for (; !vehicles->Eof(); NextRecord(vehicles)) {
        // The count rises before the row is built, so the first row carries 1.
        ++form.Counters.VoCount;
        const AxeCiblesVehicle vehicle = TakeUpAxeCiblesVehicle(form, vehicles, counters);
        // The row buffer is cleared for each vehicle so that it holds one row only; finished rows
        // build up separately, each one ended by CRLF.
        rows.Row.clear();
        AppendAxeCiblesRow(rows, form.Counters.VoCount, vehicle);
        finishedRows += rows.Row + "\r\n";
    }

    const std::string archive =
        PackQuotedFeed(form, "AxeCibles", QuotedFeedText(rows.Header, finishedRows));
    DeliverQuotedFeed(form, archive, SaleSummary(counters));
    // The export is marked done only after delivery has returned.
    form.ExportDone = true;
}

}  // namespace quorrin
