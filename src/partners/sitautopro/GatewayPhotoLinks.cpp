/*
 * Fills each vehicle's IDPHOTO slots with the public URLs of its linked photos. Each photo link is
 * counted and its photo synced, and its vehicle is found by idVO. The URL then goes into the slot
 * a PhotoSlotFiller hands out, named by PhotoSlotName. PublishedPhoto may swap in a photo stamped
 * by ComposeTags.
 */
#include "partners/sitautopro/GatewayPhotoLinks.h"

#include <string>

#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "data/ExportDataDocument.h"
#include "data/PhotoSlotFiller.h"
#include "data/RecordFields.h"
#include "photos/ComposeTags.h"
#include "photos/ExpectPhotoLinks.h"
#include "photos/SyncPhoto.h"
#include "platform/Ansi.h"

namespace quorrin::gateway {

namespace {

std::string PhotoSlotName(int slot)
{
    return "IDPHOTO" + std::to_string(slot);
}

// The image tool is given the site in upper case of plain letters only, as its site list
// is written.
std::string AsciiUpperCase(std::string text)
{
    // Bytes outside a to z, accented letters included, stay as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string PublishedPhoto(TForm1& form, const IXMLCursor& vehicle, const std::string& photo,
                           int slot)
{
    // Only slot 1 of a TypeVO "2" record can be stamped; every other photo is published under its
    // own name.
    if (slot != 1 || ReadField(vehicle, "TypeVO") != "2") return photo;
    const std::string zMark =
        ReadField(vehicle, "vMarque") == ReadField(vehicle, "xMarque") + "Z" ? "Z" : "";
    const std::string discount = ReadField(vehicle, "remise");
    if (zMark.empty() && discount.empty()) return photo;
    return ComposeTags(form, photo, AsciiUpperCase(ReadField(vehicle, "InfoVille")), zMark, "",
                       discount);
}

}  // namespace

void TakeUpGatewayPhotoLinks(TForm1& form, const IXMLCursor& document)
{
    const IXMLCursor link = document->Select(exportdata::PhotosPath);
    form.WriteJournal(Ansi("Après premier Select LiensImages"));
    ExpectPhotoLinks(form, document);
    PhotoSlotFiller photoSlots(PhotoSlotName);
    for (; !link->Eof(); NextRecord(link)) {
        ++form.Counters.PhotoCount;
        const std::string photo = ReadField(link, exportdata::field::NomImage) + ".jpg";
        SyncPhoto(form, photo);
        const IXMLCursor vehicle =
            document->Select(exportdata::VehicleByIdPath(link->GetValue(exportdata::field::idVO)));
        // A link to a missing vehicle is still counted and synced but fills no slot.
        if (vehicle->Eof()) continue;
        const int slot = photoSlots.TakeFirstEmpty(vehicle);
        WriteField(vehicle, PhotoSlotName(slot),
                   form.URLImages + "/" + PublishedPhoto(form, vehicle, photo, slot));
    }
}

}  // namespace quorrin::gateway
