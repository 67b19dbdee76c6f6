/*
 * Collects the distinct server folders of the document's photo links, in order of first
 * appearance, and passes them with the photo server's host, user and password to the photo
 * listings' Expect. Nothing happens at all unless TestPhotoServer is set. Links are read through
 * the export data cursor, so their order is document order.
 */
#include "photos/ExpectPhotoLinks.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "app/TForm1.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "photos/PhotoName.h"
#include "photos/PhotoServerListings.h"

namespace quorrin {

void ExpectPhotoLinks(TForm1& form, const IXMLCursor& document)
{
    if (!form.TestPhotoServer) return;
    std::vector<std::string> folders;
    std::unordered_set<std::string> seen;
    for (const IXMLCursor link = document->Select(exportdata::PhotosPath); !link->Eof(); link->Next()) {
        // The stored image name has no extension, so ".jpg" is added before the name is split into
        // folder and file parts.
        const std::string name = ReadField(link, exportdata::field::NomImage) + ".jpg";
        // A name without a file part is never looked up (and its thumbnail shares its folder).
        if (PhotoFileName(name).empty()) continue;
        std::string folder = PhotoRemoteFolder(form.paramRepertMarnoth, name);
        // insert reports true only the first time a folder is seen, so each folder goes into the
        // list once.
        if (seen.insert(folder).second) folders.push_back(std::move(folder));
    }
    PhotoListingsOf(form).Expect({form.paramServeurMarnoth, form.paramUserMarnoth,
                                  form.paramPasswordMarnoth},
                                 std::move(folders));
}

}  // namespace quorrin
