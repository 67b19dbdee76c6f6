#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Whether a photo is stamped at all: the logo and price-tag images, the photo and, for a
// watermark, both of its images are there; the site (or "all") is an item of SiteListExport;
// the partner is an item of FiligraneListExport; the image tool is installed; the photo name
// holds the "-" after which the tag letters go.
bool StampingApplies(const TForm1& form, const std::string& photoName, const std::string& site,
                     const std::string& overlay);

}  // namespace quorrin
