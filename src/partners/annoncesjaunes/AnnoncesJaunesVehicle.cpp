/*
 * Collects one vehicle record into the values the AnnoncesJaunes row reads. The reference is built
 * from the brand as stored, before the shared quoted-feed take-up changes the record. The warranty
 * end date and the photo addresses are added after it. A warranty whose end cannot be dated is not
 * an error: it becomes a notice line that the caller reports.
 */
#include "partners/annoncesjaunes/AnnoncesJaunesVehicle.h"

#include "app/TForm1.h"
#include "data/VehicleText.h"
#include "partners/annoncesjaunes/WarrantyEndDate.h"
#include "partners/quotedfeeds/ReferenceStem.h"
#include "partners/quotedfeeds/VehiclePhotoFiles.h"
#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

bool UnderDealerWarranty(const std::string& options)
{
    // The keyword has to have a semicolon on each side, so "Gar" at the very start or end of a
    // list without a surrounding ";" is not found.
    return options.find(";Gar;") != std::string::npos;
}

// "" unless the vehicle is under the dealer's warranty for a number of months.
std::string WarrantyEndCell(const AnnoncesJaunesVehicle& vehicle, std::vector<std::string>& notices)
{
    const std::string warranty = vehicle.Field("Garantie");
    // 0 is the fallback for a Garantie with no leading number; like a real 0, it means no end
    // date.
    const int32_t months = LeadingNumber(warranty, 0);
    if (months == 0 || !UnderDealerWarranty(vehicle.Options)) return {};
    // The end date is counted from the current time, so the same record gives a different cell on
    // a later day.
    if (const auto end = WarrantyEndDate(months, Now())) return FormatDateTime("ddddd", *end);
    notices.push_back(Ansi("Date limite garantie hors calendrier, laissée vide : ") +
                      vehicle.Reference + " - Garantie " + warranty);
    return {};
}

std::vector<std::string> PhotoAddresses(const TForm1& form, const IXMLCursor& record)
{
    std::vector<std::string> addresses;
    for (const std::string& file : VehiclePhotoFiles(record))
        addresses.push_back(PhotoAddress(form.URLImages, file));
    return addresses;
}

}  // namespace

AnnoncesJaunesVehicle TakeUpAnnoncesJaunesVehicle(TForm1& form, const IXMLCursor& record,
                                                  const std::string& idClient,
                                                  std::vector<std::string>& notices)
{
    AnnoncesJaunesVehicle vehicle;
    vehicle.Record = record;
    vehicle.IdClient = idClient;
    // Read before TakeUpQuotedRecord normalises Marque, so the reference uses the brand as stored.
    const std::string storedBrand = vehicle.Field("Marque");
    vehicle.Reference =
        ReferenceStem(form, record, storedBrand) + "-" + vehicle.Field("refAnnonce");
    TakeUpQuotedRecord(form, vehicle, storedBrand);
    vehicle.WarrantyEnd = WarrantyEndCell(vehicle, notices);
    vehicle.PhotoAddresses = PhotoAddresses(form, record);
    return vehicle;
}

}  // namespace quorrin
