#pragma once

#include <string>

namespace quorrin {

class FolderOfCopies;
class TForm1;

// Puts a copy of one vehicle photo into the partner working folder as reference + "_" + number
// + ".jpg", for the partner to find beside the feed in the archive. The photo and its thumbnail
// are also checked against the photo store and the photo server: a missing local file is
// journalled "Pb Existence : ", a file the photo server lacks "Update N : " (counted in
// PhotoUpdates). The thumbnail is only checked, never copied.
// photoName: a photo name ("AAA/BB/base.jpg") or a photo URL; number counts from 1.
void CopyPartnerPhoto(TForm1& form, FolderOfCopies& workFolder, int number,
                      const std::string& photoName, const std::string& reference);

// The same for one photo into a folder that is not being filled copy after copy: the folder's
// names are read for this copy alone.
void CopyPartnerPhoto(TForm1& form, const std::string& workFolder, int number,
                      const std::string& photoName, const std::string& reference);

}  // namespace quorrin
