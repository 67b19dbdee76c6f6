/*
 * Lists a vehicle's photo files from the photo links of the export data document, and forms a
 * photo's address under the images URL.
 */
#include "partners/quotedfeeds/VehiclePhotoFiles.h"

#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"

namespace quorrin {

std::vector<std::string> VehiclePhotoFiles(const IXMLCursor& vehicle)
{
    std::vector<std::string> files;
    const std::string path =
        exportdata::PhotosOfVehiclePath(vehicle->GetValue(exportdata::field::idVO));
    // The walk ends at the last link or at the sixth name, whichever comes first; a vehicle with
    // nine links yields its first six.
    for (IXMLCursor photo = vehicle->Select(path);
         !photo->Eof() && files.size() < kQuotedFeedPhotoCells; photo->Next()) {
        files.push_back(ReadField(photo, exportdata::field::NomImage) + ".jpg");
    }
    return files;
}

std::string PhotoAddress(const std::string& urlImages, const std::string& file)
{
    return urlImages + "/" + file;
}

}  // namespace quorrin
