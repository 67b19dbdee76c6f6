#include "partners/paruvendu/PhotoLinks.h"

#include <string>
#include <unordered_map>

#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "data/ExportDataDocument.h"
#include "partners/paruvendu/PhotoSlots.h"
#include "data/RecordFields.h"
#include "photos/ExpectPhotoLinks.h"
#include "photos/SyncPhoto.h"
#include "platform/Ansi.h"

namespace quorrin {

void TakeUpPhotoLinks(TForm1& form, const IXMLCursor& document)
{
    const IXMLCursor link = document->Select(exportdata::PhotosPath);
    form.WriteJournal(Ansi("Après premier Select LiensImages"));
    ExpectPhotoLinks(form, document);
    // Slots are only ever filled here, so a slot once found filled stays so: each vehicle's
    // slots are read once in all instead of once per photo, and a vehicle whose six slots are
    // filled is not looked up again. Keyed by the link's idVO text.
    std::unordered_map<std::string, int> nextSlot;
    for (; !link->Eof(); NextRecord(link)) {
        ++form.Counters.PhotoCount;
        const std::string photo = ReadField(link, exportdata::field::NomImage) + ".jpg";
        const std::string idVO = link->GetValue(exportdata::field::idVO);
        int& slot = nextSlot.try_emplace(idVO, 1).first->second;
        if (slot <= kPhotoSlots) {
            const IXMLCursor vehicle = document->Select(exportdata::VehicleByIdPath(idVO));
            if (!vehicle->Eof()) slot = FillFirstEmptyPhotoSlot(vehicle, form.URLImages + "/" + photo, slot);
        }
        SyncPhoto(form, photo);
    }
}

}  // namespace quorrin
