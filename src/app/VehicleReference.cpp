#include "app/VehicleReference.h"

#include "app/TForm1.h"
#include "data/AdvertReference.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

std::string AnsiValue(const IXMLCursor& record, const std::string& field)
{
    return Utf8ToAnsi(record->GetValue(field));
}

}  // namespace

int32_t TypeVOOf(const IXMLCursor& vehicle)
{
    return StrToIntDef(AnsiValue(vehicle, "TypeVO"), 0);
}

std::string VehicleReference(const TForm1& form, const IXMLCursor& vehicle, const std::string& category)
{
    const std::string stem =
        BuildReference(TypeVOOf(vehicle) == 1 ? std::string() : category, AnsiValue(vehicle, "RefSite"),
                       AnsiValue(vehicle, "RefExpo"), form.PartnerName, Now());
    return stem + "-" + AnsiValue(vehicle, "idNVO");
}

}  // namespace quorrin
