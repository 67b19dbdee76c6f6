/*
 * Lists a vehicle's photos by selecting its photo nodes, with idVO converted to UTF-8 for the
 * path, and joining the built addresses.
 */
#include "partners/pvo/PvoPhotoAddresses.h"

#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "platform/Ansi.h"

namespace quorrin {

std::string PhotoAddresses(const IXMLCursor& document, const std::string& idVO,
                           const std::string& urlImages)
{
    IXMLCursor photos = document->Select(exportdata::PhotosOfVehiclePath(AnsiToUtf8(idVO)));
    std::string addresses;
    for (; !photos->Eof(); photos->Next()) {
        // The comma goes only between addresses, so a vehicle without photos gives "".
        if (!addresses.empty()) addresses += ",";
        addresses += urlImages + "/" + ReadField(photos, exportdata::field::NomImage) + ".jpg";
    }
    return addresses;
}

}  // namespace quorrin
