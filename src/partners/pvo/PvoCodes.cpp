/*
 * Maps a vehicle's raw PVO fields to the feed's codes and texts. The stock status and origin fall
 * back through SaleKindCode. The other fields are looked up in fixed tables, most of them after
 * upper-casing, with a default when nothing matches.
 */
#include "partners/pvo/PvoCodes.h"

#include <map>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

using CodeTable = std::map<std::string, std::string>;

// Any key that is not in the table gets the caller's default.
std::string Lookup(const CodeTable& table, const std::string& key, const std::string& otherwise)
{
    const auto found = table.find(key);
    return found == table.end() ? otherwise : found->second;
}

// What a vehicle that is neither delivered, ordered nor of a known origin is.
std::string SaleKindCode(const std::string& typeVO, const std::string& flagDepotVente,
                         const std::string& otherwise)
{
    // TypeVO "2" wins over the consignment flag, so a vehicle that has both is "VD". The flag must
    // be exactly "True"; "true" does not count.
    if (typeVO == "2") return "VD";
    if (flagDepotVente == "True") return "DV";
    return otherwise;
}

}  // namespace

std::string StockStatusCode(const std::string& dateLivraison, const std::string& dateOrdre,
                            const std::string& typeVO, const std::string& flagDepotVente)
{
    // The checks run in order, so a vehicle with both dates is "LI": delivery takes precedence
    // over the order.
    if (!dateLivraison.empty()) return "LI";
    if (!dateOrdre.empty()) return "CL";
    return SaleKindCode(typeVO, flagDepotVente, "ST");
}

std::string OriginCode(const std::string& origine, const std::string& typeVO,
                       const std::string& flagDepotVente)
{
    // "VN" and "VO" pass through unchanged and "AC" becomes "AD". These matches are
    // case-sensitive, unlike the table lookups below.
    if (origine == "VN" || origine == "VO") return origine;
    if (origine == "AC") return "AD";
    return SaleKindCode(typeVO, flagDepotVente, "ND");
}

std::string DestinationCode(const std::string& destination)
{
    static const CodeTable table{
        {"PARTICULIERS", "LIPAR"}, {"MARCHANDS", "LIMARC"}, {"VHU", "LIDESTR"}};
    // "vhu" gives "LIDESTR"; an unknown destination gives "LI".
    return Lookup(table, AnsiUpperCase(destination), "LI");
}

std::string EnergyCode(const std::string& energie)
{
    static const CodeTable table{
        {"ESSENCE", "ES"}, {"DIESEL", "GO"}, {"GPL", "GP"}, {"ELECTRIQUE", "EL"}};
    return Lookup(table, AnsiUpperCase(energie), "");
}

std::string GearboxCode(const std::string& typeBoiteVitesse)
{
    static const CodeTable table{{"MANUELLE", "M"}, {"AUTOMATIQUE", "A"}};
    return Lookup(table, AnsiUpperCase(typeBoiteVitesse), "");
}

std::string BodyClassCode(const std::string& typeCarrosserie)
{
    return AnsiUpperCase(typeCarrosserie) == "FOURGON" ? "VU" : "VP";
}

std::string CivilityText(const std::string& cliCivilite)
{
    static const CodeTable table{{"1", "Mme"}, {"2", "Melle"}, {"3", "M."}, {"4", "M. et Mme"},
                                 {"5", Ansi("Société")}};
    return Lookup(table, cliCivilite, "");
}

std::string BuyerTypeCode(const std::string& acheteur, const std::string& destination)
{
    // Unlike DestinationCode, this lookup matches the destination's exact case, so "PARTICULIERS"
    // gives "".
    if (acheteur.empty()) return "";
    static const CodeTable table{{"Particuliers", "P"}, {"Marchands", "M"}};
    return Lookup(table, destination, "");
}

bool IsNormalVatRegime(const std::string& modeTVA)
{
    return modeTVA == "2";
}

}  // namespace quorrin
