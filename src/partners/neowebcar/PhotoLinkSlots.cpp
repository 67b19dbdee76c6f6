#include "partners/neowebcar/PhotoLinkSlots.h"

#include "app/TForm1.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "platform/Ansi.h"
#include "platform/MessagePump.h"

namespace quorrin {

namespace {

void FillFirstEmptySlot(const IXMLCursor& vehicle, const std::string& url)
{
    for (int slot = 1; slot <= kNeoWebCarPhotoSlots; ++slot) {
        const std::string field = PhotoLinkField(slot);
        if (vehicle->GetValue(field).empty()) {
            WriteField(vehicle, field, url);
            return;
        }
    }
}

}  // namespace

std::string PhotoLinkField(int slot)
{
    return "LienImage" + std::to_string(slot);
}

void FillPhotoLinkSlots(TForm1& form, const IXMLCursor& document)
{
    IXMLCursor photos = document->Select(exportdata::PhotosPath);
    form.WriteJournal(Ansi("Après premier Select LiensImages"));
    for (; !photos->Eof(); photos->Next()) {
        IXMLCursor vehicle =
            document->Select(exportdata::VehicleByIdPath(photos->GetValue(exportdata::field::idVO)));
        if (vehicle->Eof()) continue;
        FillFirstEmptySlot(vehicle, form.URLImages + "/" + ReadField(photos, exportdata::field::NomImage) + ".jpg");
        ProcessMessages();
    }
}

}  // namespace quorrin
