/*
 * Splits a photo name into its store folders and its file by fixed character positions, and builds
 * the remote folder, local path and thumbnail name from it by text replacement.
 */
#include "photos/PhotoName.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

// Delphi's Copy: 1-based start, clipped to the text, never failing.
std::string Copy(const std::string& text, size_t start, size_t count) {
    if (start > text.size()) return {};
    // substr clips count at the text's end, so "123/45/6789-2.jpg" gives "123", "45" and
    // "6789-2.jpg" for the three parts below.
    return text.substr(start - 1, count);
}

}  // namespace

std::string PhotoFirstFolder(const std::string& name) { return Copy(name, 1, 3); }

std::string PhotoSecondFolder(const std::string& name) { return Copy(name, 5, 2); }

std::string PhotoFileName(const std::string& name) { return Copy(name, 8, 200); }

std::string PhotoRemoteFolder(const std::string& root, const std::string& name) {
    return "/" + root + "/" + PhotoFirstFolder(name) + "/" + PhotoSecondFolder(name) + "/";
}

std::string PhotoLocalPath(const std::string& pathImages, const std::string& name) {
    return pathImages + "\\" + ReplaceAll(name, "/", "\\");
}

std::string ThumbnailOf(const std::string& photo) {
    return ReplaceAllNoCase(photo, ".jpg", "m.jpg");
}

}  // namespace quorrin
