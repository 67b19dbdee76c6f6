/*
 * Gives access to a quoted-feed vehicle's fields through its record cursor and prepares that
 * record. TakeUpQuotedRecord reads the three equipment lists before rewriting Marque and the site
 * contacts. It then derives Options from InfoComplement and Garantie, leaving the record's own
 * InfoComplement as it was.
 */
#include "partners/quotedfeeds/QuotedVehicle.h"

#include "app/SiteSubstitution.h"
#include "data/RecordFields.h"
#include "data/VehicleText.h"
#include "partners/quotedfeeds/OptionsWithWarranty.h"

namespace quorrin {

std::string QuotedVehicle::Field(const std::string& name) const
{
    return ReadField(Record, name);
}

std::string QuotedVehicle::PhotoAddress(size_t index) const
{
    // An index past the end gives "", so a row can ask for any of the six photo slots whatever the
    // vehicle holds.
    return index < PhotoAddresses.size() ? PhotoAddresses[index] : std::string();
}

void TakeUpQuotedRecord(TForm1& form, QuotedVehicle& vehicle, const std::string& storedBrand)
{
    vehicle.Interior = vehicle.Field("EqutInterieur");
    vehicle.Exterior = vehicle.Field("EqutExterieur");
    vehicle.Safety = vehicle.Field("EqutSecurite");
    WriteField(vehicle.Record, "Marque", NormaliseBrand(storedBrand));
    SubstituteSiteContacts(form, vehicle.Record, "telephone", "email");
    vehicle.Options =
        OptionsWithWarranty(vehicle.Field("InfoComplement"), vehicle.Field("Garantie"));
}

}  // namespace quorrin
