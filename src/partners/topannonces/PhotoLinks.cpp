#include "partners/topannonces/PhotoLinks.h"

#include <string>

#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "data/ExportDataDocument.h"
#include "data/PhotoSlotFiller.h"
#include "data/RecordFields.h"
#include "photos/ExpectPhotoLinks.h"
#include "photos/SyncPhoto.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {

namespace {

std::string PhotoSlotName(int slot)
{
    return "NOMPHOTO" + std::to_string(slot);
}

}  // namespace

void TakeUpPhotoLinks(TForm1& form, const IXMLCursor& document)
{
    const IXMLCursor link = document->Select(exportdata::PhotosPath);
    form.WriteJournal(Ansi("Après premier Select LiensImages"));
    ExpectPhotoLinks(form, document);
    PhotoSlotFiller photoSlots(PhotoSlotName, kPhotoSlots);
    for (; !link->Eof(); NextRecord(link)) {
        ++form.Counters.PhotoCount;
        const std::string photo = ReadField(link, exportdata::field::NomImage) + ".jpg";
        const IXMLCursor vehicle =
            document->Select(exportdata::VehicleByIdPath(link->GetValue(exportdata::field::idVO)));
        if (!vehicle->Eof()) photoSlots.FillFirstEmpty(vehicle, form.URLImages + "/" + photo);
        SyncPhoto(form, photo);
    }
}

}  // namespace quorrin::topannonces
