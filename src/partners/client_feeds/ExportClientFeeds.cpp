/*
 * Gives each gateway client its own feed. The client records are first copied into a list so that
 * the completed document can be let go. Each record is then served in order: its section supplies
 * the FTP account and city, and its key decides whether it is handled at all. For a handled key, a
 * fresh copy of the saved document is cut down, written, zipped and uploaded. Deliveries carries
 * the handled keys, the totals and the summary text from one record to the next, and the journal
 * is restarted and written once at the end.
 */
#include "partners/client_feeds/ExportClientFeeds.h"

#include <utility>
#include <vector>

#include "app/ClosingJournal.h"
#include "app/DatedNames.h"
#include "app/RunArchive.h"
#include "app/TForm1.h"
#include "app/WorkingFolder.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "delivery/DeliverByFtp.h"
#include "delivery/TZip.h"
#include "partners/client_feeds/ClientCounts.h"
#include "partners/client_feeds/ClientFeedDocument.h"
#include "partners/client_feeds/ClientKeys.h"
#include "partners/client_feeds/ClientSection.h"
#include "partners/client_feeds/ClientSelection.h"
#include "platform/Ansi.h"
#include "platform/Files.h"

namespace quorrin::gateway {

namespace {

// A coordinates record as the stage needs it.
struct ClientRecord {
    // Already passed through ClientType, so "0" stands for an empty TypeVO.
    std::string Type;
    std::string Code;
};

// Every coordinates record is read in document order, duplicates included; ServeClient drops a
// repeated key.
std::vector<ClientRecord> ReadClientRecords(const IXMLCursor& document)
{
    std::vector<ClientRecord> records;
    for (const IXMLCursor client = document->Select(exportdata::ClientsPath); !client->Eof();
         client->Next())
        records.push_back({ClientType(ReadField(client, exportdata::field::TypeVO)),
                           ReadField(client, exportdata::field::CODECLIENT)});
    return records;
}

// What the stage carries from one client record to the next.
struct Deliveries {
    // A key is added before its copy is cut, so a key whose copy keeps no vehicles is not tried
    // again either.
    ItemList HandledKeys;
    ClientCounts Totals;
    // Key summaries and delivery outcomes build up here in client order.
    std::string Summary;
};

// The client's feed and its dated copy, both in ISO-8859-15.
void WriteClientFeed(const TForm1& form, IXMLCursor clientDocument,
                     const std::string& clientCode, const ClientSection& section,
                     const std::string& clientKey, const DateTime& runTime)
{
    const IXMLCursor feed = BuildClientFeed(std::move(clientDocument), clientCode);
    // The feed is saved twice: once under the fixed name that goes into the archive, and once as a
    // dated copy named from the partner, key and day. The dated name is cleaned as well, because
    // the key holds the city.
    feed->Save(WorkingFilePath(section.FileResult));
    feed->Save(WorkingFilePath(WindowsFileName(
        DatedName(form.PartnerName + "-" + clientKey + "-", "yyyymmdd", runTime, ".xml"))));
}

std::string PackClientFeed(TForm1& form, const ClientSection& section)
{
    const std::string archivePath = ArchiveInWorkingFolder(form, section.FileResultZip);
    TZip zip(&form.View());
    // Clients configured with the same archive name share this path, so the earlier file is
    // removed before packing.
    if (FileExists(archivePath)) DeleteFileAt(archivePath);
    zip.SetArchiveFileName(archivePath);
    zip.FileSpecs.push_back(WorkingFilePath(section.FileResult));
    zip.Add();
    form.MemoAdd("Fichier " + archivePath + Ansi(" créé"));
    return archivePath;
}

void ServeClient(TForm1& form, const ClientRecord& client, const std::string& datedDocumentPath,
                 const DateTime& runTime, Deliveries& deliveries)
{
    const std::string& type = client.Type;
    const std::string& code = client.Code;
    form.FtpDebugSuffix = " - " + code;
    const ClientSection section = ReadClientSection(form, code);
    // The account goes into the form before the key check, so it changes even for a record that is
    // skipped.
    UseClientServer(form, section);
    const std::string key = ClientKey(section.InfoVille, type);
    // Records of the same city and type share a key, so only the first record's code, account and
    // files are used.
    if (deliveries.HandledKeys.Contains(key)) return;
    deliveries.HandledKeys.Add(key);

    IXMLCursor clientDocument = TXMLCursor::Create();
    clientDocument->Load(datedDocumentPath);

    const ItemList cities = KeepClientCoordinates(clientDocument, code, type, key);
    const ClientCounts counts = KeepClientVehicles(clientDocument, type, cities);
    // A key with no kept vehicles adds nothing to the totals or the summary and sends nothing, yet
    // it stays handled.
    if (counts.Kept == 0) return;
    deliveries.Totals += counts;
    deliveries.Summary += KeySummary(key, type, counts);

    WriteClientFeed(form, std::move(clientDocument), code, section, key, runTime);
    const std::string archivePath = PackClientFeed(form, section);
    // Each client may have a server of its own: no connection outlives its delivery.
    deliveries.Summary += DeliverByFtp(form, archivePath, false) + section.FileResult + ", ";
}

}  // namespace

void ExportClientFeeds(TForm1& form, IXMLCursor document, const std::string& datedDocumentPath,
                       const DateTime& runTime)
{
    const std::vector<ClientRecord> clients = ReadClientRecords(document);
    // The document is let go before the loop; each client loads the saved file afresh, because the
    // cuts delete records in place.
    document.reset();
    Deliveries deliveries;
    for (const ClientRecord& client : clients)
        ServeClient(form, client, datedDocumentPath, runTime, deliveries);
    // The single summary line is written only after every client has been served.
    RestartJournal(form);
    form.WriteJournal(deliveries.Summary + TotalSummary(deliveries.Totals));
}

}  // namespace quorrin::gateway
