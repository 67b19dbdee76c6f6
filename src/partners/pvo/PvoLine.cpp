/*
 * Builds one vehicle's PVO line. A Columns object holds the vehicle and the growing line, and five
 * groups append their cells in a fixed order: vehicle, prices, follow-up, buyer, closing. A
 * column's position comes only from the order of the calls, so adding or dropping a cell shifts
 * every later column. The five groups write 32, 24, 39, 45 and 27 cells, which together make
 * PvoCellCount.
 */
#include "partners/pvo/PvoLine.h"

#include "data/VehicleText.h"
#include "partners/pvo/OptionCodes.h"
#include "partners/pvo/PvoCells.h"
#include "partners/pvo/PvoCodes.h"
#include "partners/pvo/PvoValues.h"
#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

// The line being written and the record it is written from; the columns follow in order.
class Columns {
public:
    // Only a reference to the vehicle is kept, so a Columns object must not outlive the vehicle it
    // was built on.
    explicit Columns(const PvoVehicle& vehicle) : vehicle_(vehicle) {}

    std::string F(const std::string& field) const { return vehicle_.Field(field); }

    void Text(const std::string& value) { AppendTextCell(line_, value); }
    void Field(const std::string& field) { Text(F(field)); }
    // Writes exactly count cells, and none for a count of 0 or less; a wrong count shifts all the
    // columns that follow.
    void Empty(int count = 1)
    {
        for (int i = 0; i < count; ++i) AppendTextCell(line_, "");
    }
    void Cents(const std::string& field) { AppendCentsCell(line_, F(field)); }
    // The amount is a text (a field's value, or a margin worked out here); the date a field.
    void Vat(const std::string& amount, const std::string& dateField)
    {
        AppendVatCell(line_, amount, F(dateField));
    }
    void Date(const std::string& field) { AppendDateCell(line_, F(field)); }
    void YesNo(const std::string& field) { AppendYesNoCell(line_, F(field)); }

    const PvoVehicle& Vehicle() const { return vehicle_; }
    // Call it once, after the last column; it returns the line with CR LF added.
    std::string Finish() { return line_ + "\r\n"; }

private:
    const PvoVehicle& vehicle_;
    std::string line_;
};

std::string YearOf(const std::string& date)
{
    // An empty date gives an empty year rather than 1899, the year of the day 0 that DateOf
    // returns. A non-empty date that cannot be read still gives "1899".
    return date.empty() ? "" : FormatDateTime("yyyy", DateOf(date));
}

std::string Upper(const Columns& c, const std::string& field)
{
    return AnsiUpperCase(c.F(field));
}

std::string FirstOf(const std::string& preferred, const std::string& otherwise)
{
    // FirstOf("", "DUPONT") gives "DUPONT". A text of blanks only is not empty, so it wins over
    // the fallback.
    return preferred.empty() ? otherwise : preferred;
}

// Text without the blanks and control characters at either end.
std::string Trimmed(std::string text)
{
    // Every byte up to 32 counts as blank, so tabs, CR and LF are removed too. The unsigned cast
    // keeps Windows-1252 letters above 127 from reading as negative and counting as blanks.
    const auto isBlank = [](char ch) { return static_cast<unsigned char>(ch) <= ' '; };
    while (!text.empty() && isBlank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    return text.substr(start);
}

// Columns 1 to 32: status, registration and description of the vehicle.
void AppendVehicleColumns(Columns& c)
{
    c.Field("idVO");
    c.Text("X");
    c.Text(StockStatusCode(c.F("DateLivraison"), c.F("DateOrdre"), c.F("TypeVO"),
                           c.F("FlagDepotVente")));
    c.Text(OriginCode(c.F("Origine"), c.F("TypeVO"), c.F("FlagDepotVente")));
    c.Text(DestinationCode(c.F("Destination")));
    c.Text(Upper(c, "Immatriculation"));
    c.Date("DateCarteGrise");
    c.Date("MEC");
    c.Text(YearOf(c.F("MEC")));
    c.Text(NormaliseBrand(Upper(c, "IMarque")));
    c.Field("IVersion");
    c.Text(Upper(c, "NChassis"));
    c.Field("NbPlaces");
    c.Text(EnergyCode(c.F("Energie")));
    c.Field("CV");
    c.Field("TypeCarrosserie");
    c.Empty();
    // Only the first character of NbPortes goes out: "5 portes" gives "5", and "" gives "".
    c.Text(c.F("NbPortes").substr(0, 1));
    c.Text(BodyClassCode(c.F("TypeCarrosserie")));
    c.Text(Upper(c, "CNIT"));
    c.Field("Kilometrage");
    c.Empty();
    c.Field("InfoCouleur");
    c.Field("InfoCouleurInt");
    c.Field("TypeSellerie");
    // The entry date fills two adjacent columns, 26 and 27, and the order date the next two, 28
    // and 29.
    c.Date("DateEntree");
    c.Date("DateEntree");
    c.Date("DateOrdre");
    c.Date("DateOrdre");
    c.Field("KW");
    c.Text(GearboxCode(c.F("TypeBoiteVitesse")));
    c.Field("NbVitesses");
}

// The sale margin as the margin regime taxes it, rounded to cents.
std::string MarginOf(const Columns& c)
{
    // Sale price minus trade-in price, where an unreadable amount counts as 0. For example,
    // "12000" and "9500" give 2500 formatted with two decimals. The margin is negative when the
    // trade-in is the larger amount.
    return FormatFloat("0.00", AmountOf(c.F("PrixVente")) - AmountOf(c.F("PrixReprise")));
}

// Columns 33 to 56: purchase and sale prices with their VAT, commissions, warranty, codes.
void AppendPriceColumns(Columns& c)
{
    // Only modeTVA "2" selects the normal regime; an empty value means the margin regime.
    const bool normalRegime = IsNormalVatRegime(c.F("modeTVA"));
    c.Cents("PrixReprise");
    // Under the margin regime no VAT is recovered on the purchase.
    if (normalRegime)
        c.Vat(c.F("PrixReprise"), "DateEntree");
    else
        c.Text("0");
    c.Empty(4);
    c.Cents("TPVO");
    c.Cents("PrixVente");
    // Under the margin regime, the sale's VAT cell is worked out on the margin rather than on the
    // full sale price.
    c.Vat(normalRegime ? c.F("PrixVente") : MarginOf(c), "DateOrdre");
    c.Empty(4);
    c.Cents("PrixVente");
    c.Cents("MtComVendeur");
    c.Cents("MtComIntermediaire");
    const std::string warranty = c.F("Garantie");
    // The warranty and its type are joined with no separator: "12" and "mois" give "12mois". With
    // no warranty the cell stays empty, even when TypeGarantie is set.
    c.Text(warranty.empty() ? "" : warranty + c.F("TypeGarantie"));
    // Takes the first two characters of the warranty, then trims them: "6 mois" gives "6".
    c.Text(Trimmed(warranty.substr(0, 2)));
    c.Field("DateControleTechnique");
    c.Field("FlagAccident");
    c.Field("CodeAutoRadio");
    c.Field("CodeAntiDemarrage");
    c.Field("SegmentArgus");
    c.Empty();
}

// Columns 57 to 95: the preparation steps (left empty), delivery, first hand, sites, sellers.
void AppendFollowUpColumns(Columns& c)
{
    c.Empty(12);
    c.Date("DateLivraison");
    c.Empty(3);
    c.YesNo("PremiereMain");
    c.Empty(13);
    c.Field("LibSoc");
    c.Empty();
    c.Field("LibSocExpo");
    c.Empty();
    c.Field("LieuStockage");
    c.Field("OrigineVendeur");
    c.Text(FirstOf(c.F("OrigineVendeurNom"), c.F("OrigineVendeur")));
    // A seller stored as "SELECT", in any letter case, counts as no seller. Its name cell then
    // falls back to VendeurNom alone, or to "".
    const std::string seller = Upper(c, "Vendeur") == "SELECT" ? "" : c.F("Vendeur");
    c.Text(seller);
    c.Text(FirstOf(c.F("VendeurNom"), seller));
}

std::string CountryCell(const std::string& country)
{
    const std::string upper = AnsiUpperCase(country);
    // France in any letter case leaves the cell empty; any other country goes out in upper case.
    return upper == "FRANCE" ? "" : upper;
}

// Columns 96 to 140: the buyer.
void AppendBuyerColumns(Columns& c)
{
    c.Empty(21);
    c.Text(CivilityText(c.F("CliCivilite")));
    c.Empty();
    c.Text(FirstOf(c.F("CliNom"), c.F("Acheteur")));
    c.Field("CliPrenom");
    c.Empty();
    // The two address lines are joined with no separator between them.
    c.Text(c.F("CliAdresse1") + c.F("CliAdresse2"));
    c.Field("CliCP");
    c.Field("CliVille");
    c.Text(CountryCell(c.F("CliPays")));
    c.Field("CliTelDom");
    c.Field("CliTelBur");
    c.Field("CliMobile");
    c.Field("CliFax");
    c.Field("CliEmail");
    c.Empty(2);
    c.Date("CliDateNaissance");
    c.Empty(3);
    c.Text(BuyerTypeCode(c.F("Acheteur"), c.F("Destination")));
    c.Empty(3);
}

// Columns 141 to 167: reconditioning costs, equipment, options, identifiers, photos.
void AppendClosingColumns(Columns& c)
{
    c.Cents("FrevoTotal");
    c.Cents("FrevoPrevision");
    c.Cents("Frevo");
    c.Text(c.Vehicle().Equipment);
    c.Text(OptionCodes(c.F("Options3270")));
    c.Empty(9);
    c.Field("idNVO");
    c.Empty();
    c.Field("Cylindree");
    c.Empty(4);
    c.Field("Provenance");
    c.Field("idVO");
    c.Field("CO2");
    c.Empty();
    c.Text(c.Vehicle().PhotoAddresses);
    c.Empty();
}

}  // namespace

std::string PvoLine(const PvoVehicle& vehicle)
{
    Columns columns(vehicle);
    AppendVehicleColumns(columns);
    AppendPriceColumns(columns);
    AppendFollowUpColumns(columns);
    AppendBuyerColumns(columns);
    AppendClosingColumns(columns);
    return columns.Finish();
}

}  // namespace quorrin
