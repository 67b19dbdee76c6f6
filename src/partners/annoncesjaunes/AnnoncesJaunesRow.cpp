/*
 * Describes the AnnoncesJaunes row as one table of column names, each paired with a function that
 * draws its cell from the vehicle. A cell comes from a record field, an equipment flag in one of
 * the vehicle's keyword lists, or a shared helper for labels, contacts or numbers, or else it is
 * left empty. AppendAnnoncesJaunesRow hands the table to a QuotedColumns that is built once. That
 * object appends the quoted cells to the row, and the column names to the header. The order of the
 * entries is the order of the columns in the file.
 */
#include "partners/annoncesjaunes/AnnoncesJaunesRow.h"

#include <iterator>
#include <string_view>

#include "data/EquipmentCodes.h"
#include "partners/annoncesjaunes/AirbagCount.h"
#include "partners/quotedfeeds/ContactLine.h"
#include "partners/quotedfeeds/FlaggedLabels.h"
#include "partners/quotedfeeds/LeadingNumberCell.h"
#include "partners/quotedfeeds/QuotedColumns.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

using V = AnnoncesJaunesVehicle;

std::string YesNo(bool yes)
{
    return yes ? "O" : "N";
}

// Gives "O" only when the keyword's flag reads exactly "1"; any other value gives "N".
std::string Flag(std::string_view keywords, std::string_view keyword)
{
    return YesNo(EquipmentFlag(keywords, keyword) == "1");
}

// Used for each column the partner defines but the record has nothing for. The column and its
// header stay in place, so the columns after it do not shift.
std::string Empty(const V&)
{
    return {};
}

// Written exactly so: "automatique" counts as a manual gearbox.
std::string AutomaticGearbox(const V& v)
{
    return YesNo(v.Field("TypeBoiteVitesse") == "Automatique");
}

// The partner receives the contact line; the row has no room for a longer advert text.
std::string Description(const V& v)
{
    return ContactPrefix(v.Field("NomContact")) + v.Field("telephone");
}

// Each entry pairs a header name with its cell function. Moving an entry moves its column in every
// row and in the header, so the order has to follow the partner's column layout.
const QuotedColumn<V> kColumns[] = {
    {"Code agence", [](const V& v) { return v.IdClient; }},
    {"Référence annonce", [](const V& v) { return v.Reference; }},
    {"Type véhicule", [](const V& v) { return v.Field("TypeVehicule"); }},
    {"Titre annonce", [](const V& v) { return v.Field("TitreAnnonce"); }},
    {"Description véhicule", Description},
    {"Ancienneté", [](const V& v) { return v.Field("Anciennete"); }},
    {"Prix", [](const V& v) { return v.Field("Prix"); }},
    {"Adresse", [](const V& v) { return v.Field("Adresse"); }},
    {"Code postal", [](const V& v) { return v.Field("CodePostal"); }},
    {"Commune", [](const V& v) { return v.Field("LibelleVille"); }},
    {"Pays", [](const V& v) { return v.Field("Pays"); }},
    {"Url", [](const V& v) { return v.PhotoAddress(0); }},
    {"Description Url", Empty},
    {"Nom contact", [](const V& v) { return ContactName(v.Field("NomContact")); }},
    {"Contact téléphone fixe", [](const V& v) { return v.Field("telephone"); }},
    {"Contact téléphone mobile", [](const V& v) { return v.Field("mobile"); }},
    {"Contact email", [](const V& v) { return v.Field("email"); }},
    {"Couleur extérieure", [](const V& v) { return v.Field("Couleur"); }},
    {"Couleur intérieure", [](const V& v) { return v.Field("CouleurInt"); }},
    {"Audio", [](const V& v) { return AudioLabels(v.Record, v.Interior); }},
    {"Energie", [](const V& v) { return v.Field("Energie"); }},
    {"Habitable utilitaire", Empty},
    {"Toit ouvrant", [](const V& v) { return SunroofLabels(v.Record, v.Interior); }},
    {"Climatisation", [](const V& v) { return AirConditioningLabels(v.Record, v.Interior); }},
    {"Marque", [](const V& v) { return v.Field("Marque"); }},
    {"Modèle", [](const V& v) { return v.Field("Modele"); }},
    {"Version", [](const V& v) { return v.Field("Version"); }},
    {"Mise en circulation", [](const V& v) { return v.Field("MEC"); }},
    {"Année modèle", [](const V& v) { return v.Field("AnneeMEC"); }},
    {"Immatriculation", [](const V& v) { return v.Field("Immatriculation"); }},
    {"Numéro stock", [](const V& v) { return v.Reference; }},
    {"Kilométrage", [](const V& v) { return v.Field("Kilometrage"); }},
    {"Kilométrage garanti", [](const V&) { return YesNo(true); }},
    {"Date limite garantie", [](const V& v) { return v.WarrantyEnd; }},
    {"Garantie constructeur", [](const V& v) { return Flag(v.Options, "GarCons"); }},
    {"Garantie garage", [](const V& v) { return LeadingNumberCell(v.Field("Garantie")); }},
    {"Chevaux fiscaux", [](const V& v) { return v.Field("Puissance"); }},
    {"Puissance chevaux Din", Empty},
    {"Collaborateur", [](const V& v) { return YesNo(v.Field("TypeVO") == "3"); }},
    {"Première main", Empty},
    {"Non fumeur", [](const V& v) { return Flag(v.Options, "VNF"); }},
    {"Carnet entretien à jour", [](const V&) { return YesNo(true); }},
    {"Alarme", [](const V& v) { return Flag(v.Safety, "Alarme"); }},
    {"GPS", [](const V& v) { return Flag(v.Interior, "GPS"); }},
    {"ABS", [](const V& v) { return Flag(v.Safety, "ABS"); }},
    {"Régulateur vitesse", [](const V& v) { return Flag(v.Interior, "RegVit"); }},
    {"Rétroviseurs rabattables", Empty},
    {"Rétroviseurs chauffants", Empty},
    {"Rétroviseurs électriques", [](const V& v) { return Flag(v.Exterior, "RetrElec"); }},
    {"Ordinateur de bord", [](const V& v) { return Flag(v.Interior, "OrdiBord"); }},
    {"Nombre airbags", [](const V& v) { return IntToStr(AirbagCount(v.Safety)); }},
    {"Direction assistée", [](const V& v) { return Flag(v.Interior, "DirAss"); }},
    {"Fermeture centralisée", [](const V& v) { return Flag(v.Safety, "VerCent"); }},
    {"Fermeture distance", Empty},
    {"Vitres électriques avant", [](const V& v) { return Flag(v.Interior, "VitreElect"); }},
    {"Vitres électriques arrière", Empty},
    {"Cylindrée", Empty},
    {"Nombre portes", [](const V& v) { return LeadingNumberCell(v.Field("NombreDePortes")); }},
    {"Boite automatique", AutomaticGearbox},
    {"Anti-démarrage", [](const V& v) { return Flag(v.Safety, "AntiDem"); }},
    {"Anti-patinage", [](const V& v) { return Flag(v.Safety, "AntiPt"); }},
    {"Chassis sport", Empty},
    {"Contrôle pression pneus", Empty},
    {"Détecteur pluie", Empty},
    {"ESP", [](const V& v) { return Flag(v.Safety, "ESP"); }},
    {"Lave-phares", Empty},
    {"Phares anti-brouillard", [](const V& v) { return Flag(v.Safety, "AntiBrou"); }},
    {"Phares xénon", [](const V& v) { return Flag(v.Safety, "LXen"); }},
    {"Phares allumage auto", Empty},
    {"Pont auto-bloquant", Empty},
    {"Siège enfant", Empty},
    {"Quatre roues motrices", Empty},
    {"Attelage", Empty},
    {"Hard top", Empty},
    {"Radar recul", [](const V& v) { return Flag(v.Exterior, "Radrecul"); }},
    {"Suspension sport", Empty},
    {"Filet anti-remous", Empty},
    {"Banquette deux tiers un tiers", Empty},
    {"Barres de toit", Empty},
    {"Aileron", Empty},
    {"Marche-pied", Empty},
    {"Pare-buffle", Empty},
    {"Porte coulissante", Empty},
    {"Rideaux arrière", Empty},
    {"Rideaux paresoleil latéreaux", Empty},
    {"Sièges chauffants", [](const V& v) { return Flag(v.Interior, "SChauf"); }},
    {"Sièges électriques", [](const V& v) { return Flag(v.Interior, "SElect"); }},
    {"Sièges alcantara", Empty},
    {"Sièges cuir", [](const V& v) { return Flag(v.Interior, "SCuir"); }},
    {"Sièges mémoire", Empty},
    {"Sièges sport", Empty},
    {"Téléphone", Empty},
    {"Vitres teintées", [](const V& v) { return Flag(v.Interior, "VitreTeint"); }},
    {"Volant cuir", Empty},
    {"Volant multifonctions", [](const V& v) { return Flag(v.Interior, "VMFonct"); }},
    {"Volant réglable", Empty},
    {"Accoudoir central", Empty},
    {"Capote électrique", Empty},
    {"Full cuir", Empty},
    {"Insertion bois", Empty},
    {"Pack électrique", Empty},
    {"Peinture métal", [](const V& v) { return Flag(v.Exterior, "PMat"); }},
    {"Jantes alu", [](const V& v) { return Flag(v.Exterior, "JantAll"); }},
    {"Diamètre jantes pouces", Empty},
    {"Cloison séparation", Empty},
    {"Hayon élévateur", Empty},
    {"Poids max kg", Empty},
    {"Chauffage auxiliaire", [](const V& v) { return Flag(v.Interior, "ChaufAux"); }},
    {"Réfrigéré", Empty},
    {"Photo1", [](const V& v) { return v.PhotoAddress(0); }},
    {"Photo2", [](const V& v) { return v.PhotoAddress(1); }},
    {"Photo3", [](const V& v) { return v.PhotoAddress(2); }},
    {"Photo4", [](const V& v) { return v.PhotoAddress(3); }},
    {"Photo5", [](const V& v) { return v.PhotoAddress(4); }},
    {"Photo6", [](const V& v) { return v.PhotoAddress(5); }},
};

// Holds the table to the column count the partner expects. Adding or removing an entry stops the
// build until this count changes too.
static_assert(std::size(kColumns) == 115);

}  // namespace

void AppendAnnoncesJaunesRow(QuotedRows& rows, int32_t voCount,
                             const AnnoncesJaunesVehicle& vehicle)
{
    // Built on the first call and kept for the rest of the process; voCount is passed on with each
    // vehicle.
    static const QuotedColumns<V> columns(kColumns);
    columns.AppendRow(rows, voCount, vehicle);
}

}  // namespace quorrin
