/*
 * Rewrites one vehicle record into an advert. The site's contacts are substituted, a title and a
 * text are composed from the record's fields, the phone and warranty are tidied, and for Rad1 the
 * account fields are written. City, email and the raw Garantie are read first, as the record came.
 * ReadAdvertFacts gathers what the text needs, expanding equipment codes against the document.
 */
#include "partners/infopress/AdvertRecord.h"

#include "app/VehicleReference.h"
#include "data/EquipmentCodes.h"
#include "data/RecordFields.h"
#include "data/VehicleText.h"
#include "partners/infopress/AdvertText.h"
#include "partners/infopress/AdvertTitle.h"
#include "partners/infopress/SiteContacts.h"
#include "partners/infopress/WarrantyOptions.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

AdvertFacts ReadAdvertFacts(const IXMLCursor& document, const IXMLCursor& vehicle,
                            const WarrantyAndOptions& adjusted, const AdvertOptions& options)
{
    // field reads the current vehicle; labels turns an equipment field's codes into labels by way
    // of the document.
    const auto field = [&vehicle](const char* name) { return ReadField(vehicle, name); };
    const auto labels = [&](const char* name) {
        return ExpandEquipmentCodes(document, field(name));
    };
    AdvertFacts facts;
    facts.WithMileage = options.Rad1;
    facts.Brand = NormaliseBrand(field("InfoMarque"));
    facts.ModelVersion = field("ModeleVersion");
    // Warranty and options come from the adjusted pair, not from the raw record fields.
    facts.Warranty = adjusted.Warranty;
    facts.Options = adjusted.Options;
    facts.Body = field("Carrosserie");
    facts.Power = field("Puissance");
    facts.Colour = field("Couleur");
    facts.FirstRegistration = field("MEC");
    facts.Mileage = field("Kilometrage");
    facts.Doors = field("NbPortes");
    facts.Seats = field("NbPlaces");
    facts.InteriorEquipment = labels("EqutInterieur");
    facts.ExteriorEquipment = labels("EqutExterieur");
    facts.SafetyEquipment = labels("EqutSecurite");
    // These are read after SubstituteAdvertContacts has run on the record.
    facts.Contact = field("contact");
    facts.Company = field("LibelleSociete");
    facts.OpeningHours = field("HorairesCommercial");
    facts.AdvertMessage = field("MsgAnnonce");
    facts.WarrantyMonths = field("GARANTIE");
    facts.MakersWarrantyMessage = field("MsgGarCons");
    return facts;
}

}  // namespace

void RewriteAdvertRecord(TForm1& form, const IXMLCursor& document, const IXMLCursor& vehicle,
                         const AdvertOptions& options)
{
    // The city goes to Rad1 in upper case; email is passed both to the substitution and to Rad1.
    const std::string city = AnsiUpperCase(ReadField(vehicle, "InfoVille"));
    const std::string email = ReadField(vehicle, "email");
    const std::string garantie = ReadField(vehicle, "Garantie");
    AdvertContacts contacts{ReadField(vehicle, "telephone"),
                            VehicleReference(form, vehicle, ReadField(vehicle, "InfoMarque"))};
    SubstituteAdvertContacts(form, vehicle, email, contacts);

    const std::string title = AdvertTitle(ReadField(vehicle, "InfoMarque"),
                                          ReadField(vehicle, "ModeleVersion"),
                                          ReadField(vehicle, "InfoModele"), contacts.Reference);
    WriteField(vehicle, "Titre", title);
    const WarrantyAndOptions adjusted =
        AdjustWarrantyAndOptions(garantie, ReadField(vehicle, "InfoComplement"));
    AdvertFacts facts = ReadAdvertFacts(document, vehicle, adjusted, options);
    // The text gets the phone with its dots; only the telephone field gets it without them,
    // "01.02" becoming "0102".
    facts.Phone = contacts.Phone;
    const std::string text = AdvertText(facts);
    WriteField(vehicle, "Texte", text);
    const std::string phone = ReplaceAll(contacts.Phone, ".", "");
    WriteField(vehicle, "telephone", phone);
    // Garantie is written back trimmed, from the value read at the start.
    WriteField(vehicle, "Garantie", Trim(garantie));

    // Runs without Rad1 end here and leave the account fields untouched.
    if (!options.Rad1) return;
    // Rad1 gets the dotless phone and the same title and text that were written to the record.
    WriteRad1Account(vehicle,
                     {contacts.Reference, email, ReadField(vehicle, "CodePostal"), city,
                      facts.Company, ReadField(vehicle, "SIREN"), phone, title, text,
                      ReadField(vehicle, "PrixDuBien")},
                     options.Password);
}

}  // namespace quorrin
