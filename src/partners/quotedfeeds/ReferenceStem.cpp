/*
 * Builds the reference stem of a vehicle record from its RefSite and RefExpo fields, the running
 * partner and the current time.
 */
#include "partners/quotedfeeds/ReferenceStem.h"

#include "app/TForm1.h"
#include "app/VehicleReference.h"
#include "data/AdvertReference.h"
#include "data/RecordFields.h"
#include "platform/DateTime.h"

namespace quorrin {

std::string ReferenceStem(const TForm1& form, const IXMLCursor& vehicle, const std::string& brand)
{
    // A TypeVO of 1 passes an empty brand.
    return BuildReference(TypeVOOf(vehicle) == 1 ? std::string() : brand,
                          ReadField(vehicle, "RefSite"), ReadField(vehicle, "RefExpo"),
                          form.PartnerName, Now());
}

}  // namespace quorrin
