#include "partners/sitautopro/AdvertTitle.h"

namespace quorrin::gateway {

namespace {

constexpr size_t kLongestTitle = 50;
constexpr std::string_view kEllipsis = "...";

}  // namespace

std::string VersionForTitle(std::string_view brand, std::string_view model,
                            std::string_view version)
{
    const size_t titleLength = brand.size() + 1 + model.size() + 1 + version.size();
    if (titleLength <= kLongestTitle) return std::string(version);
    // A brand and model that alone fill the title leave only the ellipsis.
    const size_t overflow = titleLength - (kLongestTitle - kEllipsis.size());
    const size_t kept = overflow >= version.size() ? 0 : version.size() - overflow;
    return std::string(version.substr(0, kept)) + std::string(kEllipsis);
}

}  // namespace quorrin::gateway
