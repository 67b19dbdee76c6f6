#include "partners/sitautopro/ExportSitAutoPro.h"

#include <utility>

#include "app/ConnectionSettings.h"
#include "app/DatedNames.h"
#include "app/DocumentCleanup.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/DocumentReload.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "partners/client_feeds/ExportClientFeeds.h"
#include "partners/sitautopro/GatewayDocument.h"
#include "partners/sitautopro/GatewayPhotoLinks.h"
#include "partners/sitautopro/VehiclePreparation.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "xml/XMLCursor.h"

namespace quorrin {

using namespace gateway;

namespace {

// No window messages between vehicles: the walk only edits the document in memory.
void PrepareVehicles(TForm1& form, const IXMLCursor& document)
{
    const IXMLCursor vehicles = SelectVehicles(form, document, FirstSelectJournalLine());
    for (; !vehicles->Eof(); vehicles->Next()) {
        ++form.Counters.VoCount;
        PrepareVehicle(form, vehicles);
    }
    // The last site looked up would hold the loaded tree through every reload.
    form.CurrentSite.reset();
}

// Excluded vehicles stay in the document, marked; each client feed leaves them out and counts
// them.
void MarkExclusions(TForm1& form, const IXMLCursor& document)
{
    const IXMLCursor exclusion = document->Select(exportdata::ExclusionsPath);
    form.WriteJournal(Ansi("Après premier Select ListExclusions"));
    for (; !exclusion->Eof(); NextRecord(exclusion)) {
        const IXMLCursor vehicle = document->Select(
            exportdata::VehicleByIdPath(exclusion->GetValue(exportdata::field::idtVO)));
        if (!vehicle->Eof()) WriteField(vehicle, "FlagExclusion", "true");
    }
}

void RemoveGroupsAndReload(TForm1& form, IXMLCursor& document, const std::string& datedPath)
{
    RemoveExclusionGroup(form, document);
    RemoveLookupGroups(form, document);
    ReloadDocument(document, document->XML());
    document->Save(datedPath);
}

// The gateway's shape goes through the system's 8-bit text, as the client feeds are made of it.
void RewriteAndSave(IXMLCursor& document, const std::string& datedPath)
{
    RewriteForGateway(document);
    ReloadDocument(document, ThroughWindows1252(document->XML()));
    document->Save(datedPath);
}

}  // namespace

void ExportSitAutoPro(TForm1& form)
{
    const DateTime runTime = Now();
    PrepareWorkingFolder();
    FillConnectionEdits(form);
    IXMLCursor document =
        OpenExportDocument(exportdata::DocumentPath(exportdata::Folder, form.PartnerName));
    ResetRunCounters(form);

    PrepareVehicles(form, document);
    MarkExclusions(form, document);
    TakeUpGatewayPhotoLinks(form, document);
    const std::string datedPath =
        WorkingFilePath(DatedName(form.PartnerName + "-", "yyyymmdd", runTime, ".xml"));
    document->Save(datedPath);
    RemoveGroupsAndReload(form, document, datedPath);
    RewriteAndSave(document, datedPath);

    ExportClientFeeds(form, std::move(document), datedPath, runTime);
    form.ExportDone = true;
}

}  // namespace quorrin
