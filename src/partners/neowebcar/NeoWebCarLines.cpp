/*
 * Builds the rows of the NeoWebCar feed: a fixed header and one line per vehicle whose cells
 * follow the header order, with the photo slots between NbPortes and Immatriculation. Price and
 * discount come from one PriceAndDiscountOf result, and OptionsCell merges four equipment lists
 * into one "|"-separated cell.
 */
#include "partners/neowebcar/NeoWebCarLines.h"

#include "app/VehicleReference.h"
#include "data/EquipmentCodes.h"
#include "data/FeedCells.h"
#include "data/RecordFields.h"
#include "partners/neowebcar/PhotoLinkSlots.h"
#include "partners/neowebcar/PriceAndDiscount.h"
#include "partners/neowebcar/UpperCaseItems.h"
#include "partners/neowebcar/VehicleCellRules.h"
#include "partners/neowebcar/VersionCell.h"
#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

// Header order must match NeoWebCarVehicleLine's cells; Photo01 to Photo07 line up with the slot
// loop only when kNeoWebCarPhotoSlots is 7.
constexpr const char* kHeaders[] = {
    "N° Châssis", "Marque",   "Modele",  "TypeVehicule",    "Version",   "Couleur",
    "Sellerie",   "Options",  "Options3270", "PrixCatalogue", "Remise", "AideReprise",
    "Prix",       "KM",       "MEC",     "NbPortes",        "Photo01",   "Photo02",
    "Photo03",    "Photo04",  "Photo05", "Photo06",         "Photo07",   "Immatriculation",
    "RefAnnonce", "RefSite",  "Contact", "telephone",       "email"};

constexpr const char* kEquipmentLists[] = {"InfoOptions", "InfoEquiInterieur", "InfoEquiExterieur",
                                           "InfoEquiSecurite"};

}  // namespace

std::string NeoWebCarHeaderRow()
{
    std::string row;
    // Each header goes through Ansi so the non-ASCII ones reach the Windows-1252 feed.
    for (const char* header : kHeaders) AppendCsvCell(row, Ansi(header));
    return row + "\r\n";
}

std::string OptionsCell(const IXMLCursor& document, const IXMLCursor& vehicle)
{
    std::string options;
    for (const char* list : kEquipmentLists) {
        const std::string labels = ExpandEquipmentCodes(document, ReadField(vehicle, list));
        // An empty list adds nothing, so no "|" is doubled: "ABS, ESP" and "GPS" give "ABS,
        // ESP|GPS|" before the replace.
        if (!labels.empty()) options += labels + "|";
    }
    // Runs after joining, so it also splits labels within one list: "ABS, ESP|GPS|" becomes
    // "ABS|ESP|GPS|".
    return ReplaceAll(options, ", ", "|");
}

std::string NeoWebCarVehicleLine(const TForm1& form, const IXMLCursor& document,
                                 const IXMLCursor& vehicle, const DateTime& runTime)
{
    const auto field = [&vehicle](const char* name) { return ReadField(vehicle, name); };
    // Price and discount are derived together from PrixCatalogue and Prix; the raw PrixCatalogue
    // is still written as its own cell.
    const PriceAndDiscount prices = PriceAndDiscountOf(field("PrixCatalogue"), field("Prix"));
    std::string line;
    for (const std::string& cell : {field("NChassis"), field("Marque"), field("Modele"),
                                    VehicleTypeCell(field("StatutVD")),
                                    VersionCell(field("Version"), field("Modele")),
                                    field("Couleur"), field("CouleurInt"),
                                    OptionsCell(document, vehicle),
                                    UpperCaseItems(field("Options3270")), field("PrixCatalogue"),
                                    FloatToStr(prices.Discount), field("MontantAideReprise"),
                                    FloatToStr(prices.Price), MileageCell(field("Kilometrage")),
                                    FirstRegistrationCell(field("MEC"), runTime),
                                    field("NbPortes")})
        AppendCsvCell(line, cell);
    // Slots are numbered from 1, as PhotoLinkField(1) is for the without-photo count.
    for (int slot = 1; slot <= kNeoWebCarPhotoSlots; ++slot)
        AppendCsvCell(line, ReadField(vehicle, PhotoLinkField(slot)));
    for (const std::string& cell : {RegistrationCell(field("Immatriculation")),
                                    VehicleReference(form, vehicle, field("Marque")),
                                    field("RefSite"), ContactCell(field("Contact")),
                                    field("telephone"), field("email")})
        AppendCsvCell(line, cell);
    return line + "\r\n";
}

}  // namespace quorrin
