/*
 * Builds one AxeCibles vehicle from the record under the cursor. Its reference is made from the
 * brand as stored, before TakeUpQuotedRecord rewrites the record. The banner then comes from the
 * record's fields, and the run's sale counters, which the caller shares across every vehicle, are
 * increased. Last, the photo files become addresses, with the first photo stamped when the banner
 * has anything to show.
 */
#include "partners/axecibles/AxeCiblesVehicle.h"

#include "app/TForm1.h"
#include "partners/axecibles/Banner.h"
#include "partners/axecibles/WeekdayLetter.h"
#include "partners/quotedfeeds/ReferenceStem.h"
#include "partners/quotedfeeds/VehiclePhotoFiles.h"
#include "photos/ComposeTags.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"

namespace quorrin {

namespace {

void CountSaleSituation(const AxeCiblesVehicle& vehicle, const Banner& banner,
                        SaleCounters& counters)
{
    // Only CptReservation exactly "1" counts as reserved, while the banner's status takes any
    // number other than 0: "2" shows "reserve" but adds nothing here.
    if (vehicle.Field("CptReservation") == "1") ++counters.Reserved;
    // One vehicle can count as both sold and reserved, although its banner then shows only
    // "vendu".
    if (!vehicle.Field("DateOrdre").empty()) ++counters.Sold;
    if (vehicle.Field("InfoVA") == "VA") ++counters.Business;
    if (!banner.Discount.empty()) ++counters.Discounted;
}

Banner BannerOf(const AxeCiblesVehicle& vehicle, const std::string& storedBrand)
{
    // The tag compares vMarque with the brand as stored, not with the Marque that
    // TakeUpQuotedRecord normalised.
    return {BannerTag(vehicle.Field("TypeVO"), vehicle.Field("vMarque"), storedBrand),
            SaleStatus(vehicle.Field("DateOrdre"), vehicle.Field("CptReservation")),
            PriceDiscount(vehicle.Field("PrixCatalogue"), vehicle.Field("Prix"))};
}

std::vector<std::string> PhotoAddresses(TForm1& form, const AxeCiblesVehicle& vehicle,
                                        const Banner& banner)
{
    std::vector<std::string> files = VehiclePhotoFiles(vehicle.Record);
    // The first photo is stamped only when there is a photo and the banner holds a tag, status or
    // discount; otherwise the files pass through unchanged.
    if (!files.empty() && banner.Any()) {
        files.front() = ComposeTags(form, files.front(), AnsiUpperCase(vehicle.Field("RefExpo")),
                                    banner.Tag, banner.Status, banner.Discount);
    }
    std::vector<std::string> addresses;
    // Every file, the stamped one included, becomes an address under form.URLImages, and the files
    // keep their order.
    for (const std::string& file : files) addresses.push_back(PhotoAddress(form.URLImages, file));
    return addresses;
}

}  // namespace

AxeCiblesVehicle TakeUpAxeCiblesVehicle(TForm1& form, const IXMLCursor& record,
                                        SaleCounters& counters)
{
    AxeCiblesVehicle vehicle;
    vehicle.Record = record;
    // This is read before TakeUpQuotedRecord normalises Marque in the record, because both the
    // reference and the banner tag need the value as stored.
    const std::string storedBrand = vehicle.Field("Marque");
    // On a Sunday with refAnnonce "123", the reference is the stem followed by "A-123".
    vehicle.Reference = ReferenceStem(form, record, storedBrand) + WeekdayLetter(Now()) + "-" +
                        vehicle.Field("refAnnonce");
    TakeUpQuotedRecord(form, vehicle, storedBrand);
    const Banner banner = BannerOf(vehicle, storedBrand);
    CountSaleSituation(vehicle, banner, counters);
    vehicle.PhotoAddresses = PhotoAddresses(form, vehicle, banner);
    return vehicle;
}

}  // namespace quorrin
