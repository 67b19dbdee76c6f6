#pragma once

#include <string>
#include <vector>

#include "xml/XMLCursor.h"

namespace quorrin {

// The photo cells of the quoted feeds: "Photo1" to "Photo6".
inline constexpr size_t kQuotedFeedPhotoCells = 6;

// The photo files of the vehicle record the cursor stands on: NomImage + ".jpg" of its first
// photo links in document order, at most kQuotedFeedPhotoCells. Windows-1252.
std::vector<std::string> VehiclePhotoFiles(const IXMLCursor& vehicle);

// The address a feed gives for a photo file: URLImages + "/" + file.
std::string PhotoAddress(const std::string& urlImages, const std::string& file);

}  // namespace quorrin
