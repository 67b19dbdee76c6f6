/*
 * Builds a vehicle's advert reference from its record fields, the running partner name and the
 * current time. The category is dropped when TypeVO reads as 1, and "-" plus idNVO is appended.
 */
#include "app/VehicleReference.h"

#include "app/TForm1.h"
#include "data/AdvertReference.h"
#include "data/RecordFields.h"
#include "platform/DateTime.h"
#include "platform/Formats.h"

namespace quorrin {

int32_t TypeVOOf(const IXMLCursor& vehicle)
{
    return StrToIntDef(ReadField(vehicle, "TypeVO"), 0);
}

std::string VehicleReference(const TForm1& form, const IXMLCursor& vehicle, const std::string& category)
{
    const std::string stem =
        BuildReference(TypeVOOf(vehicle) == 1 ? std::string() : category, ReadField(vehicle, "RefSite"),
                       ReadField(vehicle, "RefExpo"), form.PartnerName, Now());
    return stem + "-" + ReadField(vehicle, "idNVO");
}

}  // namespace quorrin
