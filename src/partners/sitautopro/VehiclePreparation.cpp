/*
 * Prepares one vehicle record for the gateway in place. PrepareVehicle sets the reference and the
 * site contacts, strips units, and normalises brand and version. It then writes the first-hand
 * flag, the equipment fields and the advert text. The order matters because later steps read
 * fields that earlier ones rewrite.
 */
#include "partners/sitautopro/VehiclePreparation.h"

#include "app/SiteSubstitution.h"
#include "app/TForm1.h"
#include "app/VehicleReference.h"
#include "data/AdvertReference.h"
#include "data/RecordFields.h"
#include "data/VehicleText.h"
#include "partners/sitautopro/AdvertText.h"
#include "partners/sitautopro/AdvertTitle.h"
#include "partners/sitautopro/CategoryCode.h"
#include "partners/sitautopro/EquipmentMarks.h"
#include "platform/DateTime.h"
#include "platform/Formats.h"

namespace quorrin::gateway {

namespace {

// The reference stem carries the brand's letters, except for a VO; the gateway's own
// reference follows it.
std::string GatewayReference(const TForm1& form, const IXMLCursor& vehicle)
{
    // The brand is read before WriteBrandAndVersion normalises MARQUE, so the stem carries the
    // brand as stored.
    const std::string brand = TypeVOOf(vehicle) == 1 ? "" : ReadField(vehicle, "MARQUE");
    // The record's current REFERENCE is appended, giving the stem plus "-R1" for REFERENCE "R1",
    // and PrepareVehicle then writes the result over it.
    return BuildReference(brand, ReadField(vehicle, "RefSite"), ReadField(vehicle, "RefExpo"),
                          form.PartnerName, Now()) +
           "-" + ReadField(vehicle, "REFERENCE");
}

void StripUnits(const IXMLCursor& vehicle)
{
    WriteField(vehicle, "CATEGORIE", CategoryCode(ReadField(vehicle, "CATEGORIE")));
    WriteField(vehicle, "GARANTIE", StripMonths(ReadField(vehicle, "GARANTIE")));
    WriteField(vehicle, "NB_PORTES", StripDoorWords(ReadField(vehicle, "NB_PORTES")));
}

void WriteBrandAndVersion(const IXMLCursor& vehicle)
{
    const std::string model = ReadField(vehicle, "MODELE");
    const std::string version = CleanModelVersion(ReadField(vehicle, "VERSION"), model);
    const std::string brandAsRead = ReadField(vehicle, "MARQUE");
    // xMarque keeps the brand as read; the photo step compares vMarque with it for the Z mark.
    WriteField(vehicle, "xMarque", brandAsRead);
    const std::string brand = NormaliseBrand(brandAsRead);
    WriteField(vehicle, "MARQUE", brand);
    WriteField(vehicle, "VERSION", VersionForTitle(brand, model, version));
}

void WriteAdvertText(const IXMLCursor& vehicle)
{
    const AdvertText advert = ComposeAdvertText({
        .TypeVO = TypeVOOf(vehicle),
        .Warranty = ReadField(vehicle, "GARANTIE"),
        .MakerWarranty = ReadField(vehicle, "MsgGarCons"),
        .Message = ReadField(vehicle, "MsgAnnonce"),
        .Contact = ReadField(vehicle, "CONTACT_A_AFFICHER"),
        .Telephone = ReadField(vehicle, "TELEPHONE_A_AFFICHER"),
        .Company = ReadField(vehicle, "LibelleSociete"),
        .OpeningHours = ReadField(vehicle, "HorairesCommercial"),
        .CataloguePrice = ReadField(vehicle, "PrixCatalogue"),
        .Price = ReadField(vehicle, "PRIX"),
    });
    WriteField(vehicle, "equipements", advert.Text);
    // remise is written only when a discount is published, so a record without one keeps any
    // remise it had.
    if (!advert.Discount.empty()) WriteField(vehicle, "remise", advert.Discount);
}

}  // namespace

void PrepareVehicle(TForm1& form, const IXMLCursor& vehicle)
{
    const std::string reference = GatewayReference(form, vehicle);
    SubstituteSiteContacts(form, vehicle, "TELEPHONE_A_AFFICHER", "EMAIL_A_AFFICHER");
    WriteField(vehicle, "REFERENCE", reference);
    StripUnits(vehicle);
    const EquipmentLists lists = ReadEquipmentLists(vehicle);
    WriteBrandAndVersion(vehicle);
    // Any non-zero integer gives "O"; zero or unreadable text gives "N".
    WriteField(vehicle, "PREMIERE_MAIN",
               StrToIntDef(ReadField(vehicle, "PREMIERE_MAIN"), 0) != 0 ? "O" : "N");
    WriteEquipmentFields(vehicle, lists);
    // The advert text comes after StripUnits and the site substitution, so it reads the stripped
    // warranty and the substituted telephone.
    WriteAdvertText(vehicle);
}

}  // namespace quorrin::gateway
