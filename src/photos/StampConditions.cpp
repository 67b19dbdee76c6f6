/*
 * Decides whether a photo gets stamped. It checks, in order, the needed images on disk, the site
 * and partner in the export lists, the image tool on the path and a "-" in the photo name. Because
 * the checks are joined by &&, they stop at the first that fails.
 */
#include "photos/StampConditions.h"

#include "app/TForm1.h"
#include "data/DelimitedList.h"
#include "photos/OverlayImages.h"
#include "photos/PhotoName.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "platform/ProgramSearch.h"

namespace quorrin {

namespace {

bool ImagesPresent(const TForm1& form, const std::string& photoName, const std::string& overlay)
{
    const std::string& folder = form.ProgramFolder;
    if (!FileExists(LogoImagePath(folder)) || !FileExists(PriceTagImagePath(folder))) return false;
    if (!FileExists(PhotoLocalPath(form.PathImages, photoName))) return false;
    // No overlay needs no watermark images; with one, both of its images must exist.
    return overlay.empty() || (FileExists(WatermarkImagePath(folder, overlay)) &&
                               FileExists(SecondOverlayImagePath(folder, overlay)));
}

bool Listed(const TForm1& form, const std::string& site)
{
    // The site is looked up in lower case; an "all" item lets every site through.
    const bool siteListed = ListHoldsItem(form.SiteListExport, "all") ||
                            ListHoldsItem(form.SiteListExport, AnsiLowerCase(site));
    return siteListed && ListHoldsItem(form.FiligraneListExport, form.PartnerKey);
}

}  // namespace

bool StampingApplies(const TForm1& form, const std::string& photoName, const std::string& site,
                     const std::string& overlay)
{
    // The "-" is where StampedPhotoName cuts the name to add the tag letters.
    return ImagesPresent(form, photoName, overlay) && Listed(form, site) &&
           ProgramOnPath("convert") && photoName.find('-') != std::string::npos;
}

}  // namespace quorrin
