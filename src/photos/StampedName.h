#pragma once

#include <string>

namespace quorrin {

// The name of a stamped photo: the photo name up to and including its first "-", the tag
// letters, ".jpg" ("123/45/6789-2.jpg" with "TZT" gives "123/45/6789-TZT.jpg"). The name must
// hold a "-".
std::string StampedPhotoName(const std::string& photoName, const std::string& letters);

}  // namespace quorrin
