/*
 * Turns the export data document into the AutoScout24 or VPN feed text, one line per vehicle, and
 * copies each vehicle's photos on the way. Each vehicle becomes a FeedRecord that reads its fields
 * from the vehicle cursor on demand. Its reference is set before the photos are copied, because
 * the copies are named after it. HasPhoto is set before the line is appended, because a cell
 * depends on it. One FolderOfCopies serves the photos of every vehicle.
 */
#include "partners/autoscout24/AutoScout24Feed.h"

#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "partners/autoscout24/CopyPartnerPhoto.h"
#include "partners/autoscout24/FeedColumns.h"
#include "partners/autoscout24/FeedRecord.h"
#include "partners/autoscout24/PartnerAdvertReference.h"
#include "photos/ExpectPhotoLinks.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/FolderOfCopies.h"
#include "platform/MessagePump.h"

namespace quorrin {

namespace {

// Copies the vehicle's photos, numbered from 1 in document order; false when it has none.
bool CopyVehiclePhotos(TForm1& form, TXMLCursor& document, FolderOfCopies& workFolder,
                       const FeedRecord& record)
{
    const std::string idVO = AnsiToUtf8(record.Field("idVO"));
    IXMLCursor photos = document.Select(exportdata::PhotosOfVehiclePath(idVO));
    int number = 0;
    for (; !photos->Eof(); photos->Next()) {
        const std::string name = Utf8ToAnsi(photos->GetValue("NomImage")) + ".jpg";
        // The pre-increment numbers the first photo 1, so after the loop the count equals the
        // number of photos copied.
        CopyPartnerPhoto(form, workFolder, ++number, name, record.Reference);
        ProcessMessages();
    }
    return number > 0;
}

}  // namespace

std::string BuildAutoScout24Feed(TForm1& form, const IXMLCursor& document,
                                 const std::string& workFolder, const std::string& idClient)
{
    IXMLCursor vehicles = document->Select(std::string(exportdata::VehiclesPath));
    ResetRunCounters(form);
    // Every name other than AUTOSCOUT24 gets the VPN layout.
    const FeedLayout& layout =
        form.PartnerName == "AUTOSCOUT24" ? AutoScout24Layout() : VpnLayout();
    ExpectPhotoLinks(form, document);
    std::string feed;
    FolderOfCopies photoCopies(workFolder);
    for (; !vehicles->Eof(); NextRecord(vehicles)) {
        ++form.Counters.VoCount;
        // The source reads the cursor's current vehicle, so the record is valid only until
        // NextRecord moves on.
        FeedRecord record([&vehicles](const std::string& field) { return ReadField(vehicles, field); });
        record.IdClient = idClient;
        record.Reference = PartnerAdvertReference(form.PartnerName, record, Now());
        record.HasPhoto = CopyVehiclePhotos(form, *document, photoCopies, record);
        AppendFeedLine(feed, layout, record);
    }
    return feed;
}

}  // namespace quorrin
