/*
 * Provides steps shared by partner procedures that walk the vehicle records of an export document:
 * loading the document, resetting the counters, selecting the vehicles with a journal line, and
 * advancing record by record with progress and message processing.
 */
#include "app/VehicleWalk.h"

#include "app/TForm1.h"
#include "app/WalkProgress.h"
#include "data/ExportDataDocument.h"
#include "platform/Ansi.h"
#include "platform/MessagePump.h"

namespace quorrin {

IXMLCursor OpenExportDocument(const std::string& path)
{
    IXMLCursor document = TXMLCursor::Create();
    document->Load(path);
    return document;
}

void ResetRunCounters(TForm1& form)
{
    form.Counters = RunCounters{};
}

IXMLCursor SelectVehicles(TForm1& form, const IXMLCursor& document, const std::string& journalLine)
{
    IXMLCursor vehicles = document->Select(exportdata::VehiclesPath);
    // The journal line is written only after the selection has succeeded.
    form.WriteJournal(journalLine);
    return vehicles;
}

void NextRecord(const IXMLCursor& records)
{
    records->Next();
    // At Eof, Count is reported instead of RecNo, so the progress ends full at Count of Count.
    ReportWalkProgress(records->Eof() ? records->Count() : records->RecNo(), records->Count());
    ProcessMessages();
}

std::string FirstSelectJournalLine()
{
    return Ansi("Après premier Select DataVO");
}

}  // namespace quorrin
