#include "partners/paruvendu/PhotoLinks.h"

#include <string>

#include "app/TForm1.h"
#include "data/ExportDataDocument.h"
#include "partners/paruvendu/PhotoSlots.h"
#include "photos/SyncPhoto.h"
#include "platform/Ansi.h"
#include "platform/MessagePump.h"

namespace quorrin {

void TakeUpPhotoLinks(TForm1& form, const IXMLCursor& document)
{
    const IXMLCursor link = document->Select(std::string(exportdata::PhotosPath));
    form.WriteJournal(Ansi("Après premier Select LiensImages"));
    for (; !link->Eof(); link->Next()) {
        ++form.Counters.PhotoCount;
        const std::string photo =
            Utf8ToAnsi(link->GetValue(std::string(exportdata::field::NomImage))) + ".jpg";
        const IXMLCursor vehicle = document->Select(
            exportdata::VehicleByIdPath(link->GetValue(std::string(exportdata::field::idVO))));
        if (!vehicle->Eof()) FillFirstEmptyPhotoSlot(vehicle, form.URLImages + "/" + photo);
        SyncPhoto(form, photo);
        ProcessMessages();
    }
}

}  // namespace quorrin
