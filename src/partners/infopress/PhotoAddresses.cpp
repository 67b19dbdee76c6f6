#include "partners/infopress/PhotoAddresses.h"

#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "data/ExportDataDocument.h"
#include "data/PhotoSlotFiller.h"
#include "data/RecordFields.h"
#include "platform/Ansi.h"

namespace quorrin {

std::string PhotoSlot(int slot)
{
    return "photo" + std::to_string(slot);
}

std::string Rad1PhotoSlot(int slot)
{
    return "Rad1_photo" + std::to_string(slot);
}

void AttachPhotoAddresses(TForm1& form, const IXMLCursor& document)
{
    const IXMLCursor link = document->Select(exportdata::PhotosPath);
    form.WriteJournal(Ansi("Après premier Select LiensImages"));
    PhotoSlotFiller photoSlots(PhotoSlot, kPhotoSlots);
    PhotoSlotFiller rad1PhotoSlots(Rad1PhotoSlot, kRad1PhotoSlots);
    for (; !link->Eof(); NextRecord(link)) {
        ++form.Counters.PhotoCount;
        const IXMLCursor vehicle =
            document->Select(exportdata::VehicleByIdPath(link->GetValue(exportdata::field::idVO)));
        if (vehicle->Eof()) continue;
        const std::string address =
            form.URLImages + "/" + ReadField(link, exportdata::field::NomImage) + ".jpg";
        photoSlots.FillFirstEmpty(vehicle, address);
        rad1PhotoSlots.FillFirstEmpty(vehicle, address);
    }
}

}  // namespace quorrin
