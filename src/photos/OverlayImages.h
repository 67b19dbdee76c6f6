#pragma once

#include <string>

namespace quorrin {

// The images laid over a stamped photo, beside the executable (folder: native path).

std::string LogoImagePath(const std::string& folder);      // tz.png
std::string PriceTagImagePath(const std::string& folder);  // remise.png
// The watermark overlay + ".png" and its second image overlay + "-a.png". The overlay name
// comes from the export data document; it never names a file outside the folder.
std::string WatermarkImagePath(const std::string& folder, const std::string& overlay);
std::string SecondOverlayImagePath(const std::string& folder, const std::string& overlay);

}  // namespace quorrin
