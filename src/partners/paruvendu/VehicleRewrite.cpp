/*
 * Rewrites one vehicle record of the ParuVendu document in place. Each step reads fields, derives
 * a value and writes it back, in an order that later steps rely on.
 */
#include "partners/paruvendu/VehicleRewrite.h"

#include "app/SiteSubstitution.h"
#include "app/VehicleReference.h"
#include "data/EquipmentCodes.h"
#include "data/VehicleText.h"
#include "data/RecordFields.h"

namespace quorrin {

namespace {

constexpr const char* kEquipmentFields[] = {"EqutInterieur", "EqutExterieur", "EqutSecurite",
                                            "InfoComplement"};

}  // namespace

void RewriteVehicle(TForm1& form, const IXMLCursor& document, const IXMLCursor& vehicle,
                    const VehicleRewriteOptions& options)
{
    WriteField(vehicle, "ModeleVersion",
               CleanModelVersion(ReadField(vehicle, "ModeleVersion"),
                                 ReadField(vehicle, "SousRubrique")));
    // idNVO is overwritten with the reference built from the vehicle and its Rubrique.
    // RewriteFeedText later renames this element to id-VO.
    WriteField(vehicle, "idNVO", VehicleReference(form, vehicle, ReadField(vehicle, "Rubrique")));
    SubstituteSiteContacts(form, vehicle, "telephone", "email");
    // This runs only when FlgInfoEquip is not "0". Each of the four fields is read, expanded
    // through the document and written back in turn.
    if (options.ExpandEquipment) {
        for (const char* field : kEquipmentFields) {
            WriteField(vehicle, field, ExpandEquipmentCodes(document, ReadField(vehicle, field)));
        }
    }
    if (options.SellerWithTelephone) {
        // The telephone after the site substitution: the number the buyer should call.
        WriteField(vehicle, "nomvendeur",
                   ReadField(vehicle, "nomvendeur") + " au " + ReadField(vehicle, "telephone"));
    }
}

}  // namespace quorrin
