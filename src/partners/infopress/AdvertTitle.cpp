#include "partners/infopress/AdvertTitle.h"

#include <algorithm>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr size_t kLongestTitle = 50;
constexpr std::string_view kEllipsis = "...";

bool VersionNamesModel(const std::string& modelVersion, const std::string& model)
{
    return !model.empty() &&
           AnsiUpperCase(modelVersion).find(AnsiUpperCase(model)) != std::string::npos;
}

}  // namespace

std::string AdvertTitle(const std::string& brand, const std::string& modelVersion,
                        const std::string& model, const std::string& reference)
{
    const std::string vehicle =
        VersionNamesModel(modelVersion, model) ? modelVersion : model + " " + modelVersion;
    std::string title = brand + " " + vehicle;
    const std::string suffix = " (ref:" + reference + ")";
    if (title.size() + suffix.size() > kLongestTitle) {
        // A reference too long to leave room for any text keeps only the ellipsis before it.
        const size_t roomWithoutSuffix = kLongestTitle - kEllipsis.size();
        const size_t room = roomWithoutSuffix - std::min(suffix.size(), roomWithoutSuffix);
        title = title.substr(0, room) + std::string(kEllipsis);
    }
    return title + suffix;
}

}  // namespace quorrin
