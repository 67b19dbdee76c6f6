/*
 * Describes the AxeCibles row as a table of 59 column names, each paired with the function that
 * derives its cell from an AxeCiblesVehicle. Most cells are a field copied as it stands. The
 * others turn equipment keywords, sale codes and warranty fields into "1"/"0" or labels, through
 * the helpers above the table. AppendAxeCiblesRow hands the table to a QuotedColumns built once,
 * which appends the row for the given vehicle and count.
 */
#include "partners/axecibles/AxeCiblesRow.h"

#include <iterator>
#include <string_view>

#include "data/EquipmentCodes.h"
#include "partners/quotedfeeds/ContactLine.h"
#include "partners/quotedfeeds/FlaggedLabels.h"
#include "partners/quotedfeeds/LeadingNumberCell.h"
#include "partners/quotedfeeds/QuotedColumns.h"

namespace quorrin {

namespace {

using V = AxeCiblesVehicle;

std::string OneZero(bool yes)
{
    return yes ? "1" : "0";
}

// Gives "1" only when EquipmentFlag answers exactly "1"; any other answer becomes "0", so these
// cells hold only those two values.
std::string Flag(std::string_view keywords, std::string_view keyword)
{
    return OneZero(EquipmentFlag(keywords, keyword) == "1");
}

// The partner receives the contact line after "Contactez ", as it always has: a named contact
// reads "Contactez Contactez <name> au <phone>".
std::string Description(const V& v)
{
    return "Contactez " + ContactPrefix(v.Field("NomContact")) + v.Field("telephone");
}

// 5 for a VDZ sale, 3 for a vehicle of TypeVO 2, else 2.
std::string SaleType(const V& v)
{
    // VDZ is tested first, so a VDZ sale of TypeVO 2 gets 5, not 3.
    if (v.Field("StatutVD") == "VDZ") return "5";
    return v.Field("TypeVO") == "2" ? "3" : "2";
}

std::string Airbags(const V& v)
{
    // Passes the record, the safety list and the three airbag keywords to FlaggedLabels, which
    // forms the single Airbags cell.
    return FlaggedLabels(v.Record, v.Safety, {"AirbagCond", "AirbagPass", "AirbagLat"});
}

std::string MakerWarranty(const V& v)
{
    // Every TypeVO 2 vehicle gets "1" whatever its options; other vehicles need the GarCons flag
    // in the options list.
    return OneZero(EquipmentFlag(v.Options, "GarCons") == "1" || v.Field("TypeVO") == "2");
}

// Entry order is the cell order of every row and of the header. The yes/no comparisons are exact:
// Réservation is "1" only for CptReservation "1", and Véhicule Affaire only for InfoVA "VA".
// Photo1 to Photo6 ask PhotoAddress for indexes 0 to 5. The doors and garage warranty cells go
// through LeadingNumberCell rather than being copied.
const QuotedColumn<V> kColumns[] = {
    {"Référence", [](const V& v) { return v.Reference; }},
    {"Site", [](const V& v) { return v.Field("RefVille"); }},
    {"Nom contact", [](const V& v) { return ContactName(v.Field("NomContact")); }},
    {"Contact téléphone", [](const V& v) { return v.Field("telephone"); }},
    {"Contact email", [](const V& v) { return v.Field("email"); }},
    {"Type véhicule", [](const V& v) { return v.Field("TypeVehicule"); }},
    {"Type de Vente", SaleType},
    {"Marque", [](const V& v) { return v.Field("Marque"); }},
    {"Modèle", [](const V& v) { return v.Field("Modele"); }},
    {"Version", [](const V& v) { return v.Field("Version"); }},
    {"Description véhicule", Description},
    {"Prix", [](const V& v) { return v.Field("Prix"); }},
    {"Année", [](const V& v) { return v.Field("AnneeMEC"); }},
    {"MEC", [](const V& v) { return v.Field("MEC"); }},
    {"Kilométrage", [](const V& v) { return v.Field("Kilometrage"); }},
    {"Date Commande", [](const V& v) { return v.Field("DateOrdre"); }},
    {"Réservation", [](const V& v) { return OneZero(v.Field("CptReservation") == "1"); }},
    {"Véhicule Affaire", [](const V& v) { return OneZero(v.Field("InfoVA") == "VA"); }},
    {"Garantie constructeur", MakerWarranty},
    {"Garantie garage", [](const V& v) { return LeadingNumberCell(v.Field("Garantie")); }},
    {"Chevaux fiscaux", [](const V& v) { return v.Field("Puissance"); }},
    {"Energie", [](const V& v) { return v.Field("Energie"); }},
    {"Couleur extérieure", [](const V& v) { return v.Field("Couleur"); }},
    {"Couleur intérieure", [](const V& v) { return v.Field("CouleurInt"); }},
    {"Boite Vitesse", [](const V& v) { return v.Field("TypeBoiteVitesse"); }},
    {"Nombre Places", [](const V& v) { return v.Field("NbPlaces"); }},
    {"Nombre portes", [](const V& v) { return LeadingNumberCell(v.Field("NombreDePortes")); }},
    {"Anti-démarrage", [](const V& v) { return Flag(v.Safety, "AntiDem"); }},
    {"Climatisation", [](const V& v) { return AirConditioningLabels(v.Record, v.Interior); }},
    {"Toit ouvrant", [](const V& v) { return SunroofLabels(v.Record, v.Interior); }},
    {"Audio", [](const V& v) { return AudioLabels(v.Record, v.Interior); }},
    {"Non fumeur", [](const V& v) { return Flag(v.Options, "VNF"); }},
    {"Alarme", [](const V& v) { return Flag(v.Safety, "Alarme"); }},
    {"GPS", [](const V& v) { return Flag(v.Interior, "GPS"); }},
    {"ABS", [](const V& v) { return Flag(v.Safety, "ABS"); }},
    {"ESP", [](const V& v) { return Flag(v.Safety, "ESP"); }},
    {"Régulateur vitesse", [](const V& v) { return Flag(v.Interior, "RegVit"); }},
    {"Rétroviseurs électriques", [](const V& v) { return Flag(v.Exterior, "RetrElec"); }},
    {"Ordinateur de bord", [](const V& v) { return Flag(v.Interior, "OrdiBord"); }},
    {"Airbags", Airbags},
    {"Direction assistée", [](const V& v) { return Flag(v.Interior, "DirAss"); }},
    {"Fermeture centralisée", [](const V& v) { return Flag(v.Safety, "VerCent"); }},
    {"Phares anti-brouillard", [](const V& v) { return Flag(v.Safety, "AntiBrou"); }},
    {"Phares xénon", [](const V& v) { return Flag(v.Safety, "LXen"); }},
    {"Sièges chauffants", [](const V& v) { return Flag(v.Interior, "SChauf"); }},
    {"Sièges électriques", [](const V& v) { return Flag(v.Interior, "SElect"); }},
    {"Sièges cuir", [](const V& v) { return Flag(v.Interior, "SCuir"); }},
    {"Vitres électriques", [](const V& v) { return Flag(v.Interior, "VitreElect"); }},
    {"Vitres teintées", [](const V& v) { return Flag(v.Interior, "VitreTeint"); }},
    {"Volant multifonctions", [](const V& v) { return Flag(v.Interior, "VMFonct"); }},
    {"Peinture métal", [](const V& v) { return Flag(v.Exterior, "PMat"); }},
    {"Jantes alu", [](const V& v) { return Flag(v.Exterior, "JantAll"); }},
    {"Photo1", [](const V& v) { return v.PhotoAddress(0); }},
    {"Photo2", [](const V& v) { return v.PhotoAddress(1); }},
    {"Photo3", [](const V& v) { return v.PhotoAddress(2); }},
    {"Photo4", [](const V& v) { return v.PhotoAddress(3); }},
    {"Photo5", [](const V& v) { return v.PhotoAddress(4); }},
    {"Photo6", [](const V& v) { return v.PhotoAddress(5); }},
    {"idSite", [](const V& v) { return v.Field("ID_AxeCibles"); }},
};

// Adding or removing a column stops compilation until this count, and the 59 stated in the
// AppendAxeCiblesRow comment, are changed.
static_assert(std::size(kColumns) == 59);

}  // namespace

void AppendAxeCiblesRow(QuotedRows& rows, int32_t voCount, const AxeCiblesVehicle& vehicle)
{
    // Built from kColumns at the first call and reused for every vehicle; voCount is passed on
    // unchanged.
    static const QuotedColumns<V> columns(kColumns);
    columns.AppendRow(rows, voCount, vehicle);
}

}  // namespace quorrin
