/*
 * Builds the paths of the overlay images inside a given folder. The overlay names come from the
 * data and pass through SafeFileName before ".png" or "-a.png" is appended.
 */
#include "photos/OverlayImages.h"

#include "platform/FileNames.h"

namespace quorrin {

std::string LogoImagePath(const std::string& folder) { return folder + "/tz.png"; }

std::string PriceTagImagePath(const std::string& folder) { return folder + "/remise.png"; }

std::string WatermarkImagePath(const std::string& folder, const std::string& overlay)
{
    return folder + "/" + SafeFileName(overlay) + ".png";
}

std::string SecondOverlayImagePath(const std::string& folder, const std::string& overlay)
{
    return folder + "/" + SafeFileName(overlay) + "-a.png";
}

}  // namespace quorrin
