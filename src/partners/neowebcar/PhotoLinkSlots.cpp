/*
 * Puts each photo of the loaded document into a LienImage slot of its vehicle. FillPhotoLinkSlots
 * walks the photo elements, finds each photo's vehicle by its idVO, and gives the URL to a
 * PhotoSlotFiller built from PhotoLinkField and the seven NeoWebCar slots.
 */
#include "partners/neowebcar/PhotoLinkSlots.h"

#include "app/TForm1.h"
#include "data/ExportDataDocument.h"
#include "data/PhotoSlotFiller.h"
#include "data/RecordFields.h"
#include "platform/Ansi.h"
#include "platform/MessagePump.h"

namespace quorrin {

std::string PhotoLinkField(int slot)
{
    return "LienImage" + std::to_string(slot);
}

void FillPhotoLinkSlots(TForm1& form, const IXMLCursor& document)
{
    PhotoSlotFiller photoSlots(PhotoLinkField, kNeoWebCarPhotoSlots);
    IXMLCursor photos = document->Select(exportdata::PhotosPath);
    form.WriteJournal(Ansi("Après premier Select LiensImages"));
    for (; !photos->Eof(); photos->Next()) {
        IXMLCursor vehicle =
            document->Select(exportdata::VehicleByIdPath(photos->GetValue(exportdata::field::idVO)));
        if (vehicle->Eof()) continue;
        const std::string name = ReadField(photos, exportdata::field::NomImage);
        photoSlots.FillFirstEmpty(vehicle, form.URLImages + "/" + name + ".jpg");
        // Handles pending window messages after each photo, so that the form is not left waiting
        // until the whole walk ends.
        ProcessMessages();
    }
}

}  // namespace quorrin
