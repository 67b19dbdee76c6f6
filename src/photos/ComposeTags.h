#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Stamps one photo of the local photo store with the logo (logo not empty), the watermark
// overlay named overlay and a price tag (price of 10 or more) through the image tool, uploads
// the stamped copy to the photo server and keeps it beside the photo. Returns the name the feed
// uses: the stamped name, or photoName unchanged when stamping does not apply. All texts are
// Windows-1252; photo names are as in the photo links ("123/45/6789-2.jpg").
std::string ComposeTags(TForm1& form, const std::string& photoName, const std::string& site,
                        const std::string& logo, const std::string& overlay,
                        const std::string& price);

}  // namespace quorrin
