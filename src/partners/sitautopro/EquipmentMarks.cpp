/*
 * Turns a vehicle's four equipment keyword lists into the gateway's equipment fields.
 * ReadEquipmentLists takes the lists from the record, and WriteEquipmentFields writes the fields
 * back into it, each from EquipmentMark on one list. The two MarkField tables go through
 * WriteMarks, while the radio, air conditioning, INTERIEUR and JANTES fields turn marks into
 * words.
 */
#include "partners/sitautopro/EquipmentMarks.h"

#include <array>

#include "data/EquipmentCodes.h"
#include "data/RecordFields.h"

namespace quorrin::gateway {

namespace {

// Names which EquipmentLists member a MarkField reads.
enum class List { Interior, Exterior, Safety, Complement };

// The fields that answer the mark of one keyword as it is.
struct MarkField {
    const char* Field;
    List Source;
    const char* Keyword;
};

const std::string& ListOf(const EquipmentLists& lists, List list)
{
    switch (list) {
    case List::Interior: return lists.Interior;
    case List::Exterior: return lists.Exterior;
    case List::Safety: return lists.Safety;
    case List::Complement: return lists.Complement;
    }
    // Reached only for a value outside the four enumerators.
    return lists.Interior;
}

// The first radio the list names, in this order of preference: "N" or "" when none.
std::string RadioField(const std::string& interior)
{
    std::string value;
    // Keywords are tried in order and the first "O" wins, so a list with both RadCD and RadMP3
    // gives "Radio CD".
    for (const auto& [keyword, label] : {std::pair{"RadCass", "Radio K7"},
                                         std::pair{"RadCD", "Radio CD"},
                                         std::pair{"RadMP3", "Radio MP3"}}) {
        value = EquipmentMark(interior, keyword);
        if (value == "O") return label;
    }
    // With no radio marked, the RadMP3 mark comes back as it is, "N" or "".
    return value;
}

std::string AirConditioningField(const std::string& interior)
{
    // Automatic air conditioning wins when both keywords are marked.
    if (EquipmentMark(interior, "ClimAuto") == "O") return "Climatisation Automatique";
    if (EquipmentMark(interior, "Clim") == "O") return "Climatisation";
    // Here no air conditioning gives "", never "N".
    return "";
}

// Between the radio and air conditioning at the top and the last fields, in the gateway's order.
constexpr std::array<MarkField, 8> kComfortFields{{
    {"DIRECTION_ASSISTEE", List::Interior, "DirAss"},
    {"FERMETURE_CENTRALISEE", List::Safety, "VerCent"},
    {"GPS", List::Interior, "GPS"},
    {"ORDINATEUR_DE_BORD", List::Interior, "OrdiBord"},
    {"PORTE_BAGAGE", List::Exterior, "PorBag"},
    {"RETROVISEURS_ELECTRIQUES", List::Exterior, "RetrElec"},
    {"SIEGES_CHAUFFANTS", List::Interior, "SChauf"},
    {"SIEGES_ELECTRIQUES", List::Interior, "SElect"},
}};

// Written after INTERIEUR and before the five closing fields, in array order.
constexpr std::array<MarkField, 15> kEquipmentFields{{
    {"TOIT_OUVRANT", List::Interior, "ToitOuvr"},
    {"TOIT_PANORAMIQUE", List::Interior, "ToitPano"},
    {"VITRES_ELECTRIQUES", List::Interior, "VitreElect"},
    {"VITRES_SURTEINTEES", List::Interior, "VitreTeint"},
    {"VOLANT_MULTIFONCTIONS", List::Interior, "VMFonct"},
    {"ABS", List::Safety, "ABS"},
    {"AIRBAGS_FRONTAUX", List::Safety, "AirbagCond"},
    {"AIRBAGS_LATERAUX", List::Safety, "AirbagLat"},
    {"ALARME", List::Safety, "Alarme"},
    {"ANTI_DEMARRAGE", List::Safety, "AntiDem"},
    {"ANTI_PATINAGE", List::Safety, "AntiPat"},
    {"CONTROLE_PRESSION_DES_PNEUS", List::Safety, "CtPress"},
    {"ESP", List::Safety, "ESP"},
    {"PHARES_ANTIBROUILLARD", List::Safety, "AntiBrou"},
    {"PROJECTEURS_XENON", List::Safety, "LXen"},
}};

// The auto parameter takes either table.
void WriteMarks(const IXMLCursor& vehicle, const EquipmentLists& lists,
                const auto& fields)
{
    for (const MarkField& field : fields)
        WriteField(vehicle, field.Field, EquipmentMark(ListOf(lists, field.Source), field.Keyword));
}

}  // namespace

std::string EquipmentMark(std::string_view keywords, std::string_view keyword)
{
    const std::string flag = EquipmentFlag(keywords, keyword);
    // An empty flag stays ""; any flag other than "1" becomes "N".
    if (flag.empty()) return flag;
    return flag == "1" ? "O" : "N";
}

EquipmentLists ReadEquipmentLists(const IXMLCursor& vehicle)
{
    // Braced in member order: interior, exterior, safety, complement.
    return {ReadField(vehicle, "EQUTINTERIEUR"), ReadField(vehicle, "EQUTEXTERIEUR"),
            ReadField(vehicle, "EQUTSECURITE"), ReadField(vehicle, "INFOCOMPLEMENT")};
}

void WriteEquipmentFields(const IXMLCursor& vehicle, const EquipmentLists& lists)
{
    // The write order is the gateway's: radio and air conditioning, the comfort table, INTERIEUR,
    // the equipment table, then the five closing fields.
    WriteField(vehicle, "AUTO_RADIO", RadioField(lists.Interior));
    WriteField(vehicle, "CLIMATISATION", AirConditioningField(lists.Interior));
    WriteMarks(vehicle, lists, kComfortFields);
    // Without leather seats marked "O", INTERIEUR is left as the record has it.
    if (EquipmentMark(lists.Interior, "SCuir") == "O") WriteField(vehicle, "INTERIEUR", "cuir");
    WriteMarks(vehicle, lists, kEquipmentFields);
    WriteField(vehicle, "ATTELAGE", EquipmentMark(lists.Exterior, "AttRem"));
    // JANTES carries "alliage" or "", so an "N" mark is not published.
    WriteField(vehicle, "JANTES", EquipmentMark(lists.Exterior, "JantAll") == "O" ? "alliage" : "");
    WriteField(vehicle, "NON_FUMEUR", EquipmentMark(lists.Complement, "VNF"));
    WriteField(vehicle, "REGULATEUR_DE_VITESSE", EquipmentMark(lists.Interior, "RegVit"));
    WriteField(vehicle, "TUNING", EquipmentMark(lists.Exterior, "Tuning"));
}

}  // namespace quorrin::gateway
