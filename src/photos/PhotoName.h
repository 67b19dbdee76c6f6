#pragma once

#include <string>

namespace quorrin {

// A photo name is "AAA/BB/base.jpg": characters 1 to 3 name the first folder of the photo store,
// characters 5 and 6 the second, and characters 8 to 207 the file itself. Shorter names give
// shorter (possibly empty) parts; nothing here fails.

std::string PhotoFirstFolder(const std::string& name);
std::string PhotoSecondFolder(const std::string& name);
std::string PhotoFileName(const std::string& name);

// "/" + root + "/AAA/BB/": the photo's folder on the photo server.
std::string PhotoRemoteFolder(const std::string& root, const std::string& name);

// pathImages + "\" + the name with its "/" turned into "\".
std::string PhotoLocalPath(const std::string& pathImages, const std::string& name);

// The thumbnail beside a photo: every ".jpg" (any case) becomes "m.jpg". Works on names and
// local paths alike.
std::string ThumbnailOf(const std::string& photo);

}  // namespace quorrin
