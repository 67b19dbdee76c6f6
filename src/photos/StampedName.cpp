/*
 * Replaces whatever follows a photo name's first "-" with the tag letters and ".jpg".
 */
#include "photos/StampedName.h"

namespace quorrin {

std::string StampedPhotoName(const std::string& photoName, const std::string& letters)
{
    return photoName.substr(0, photoName.find('-') + 1) + letters + ".jpg";
}

}  // namespace quorrin
