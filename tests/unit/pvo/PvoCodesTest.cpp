/*
 * Tests the partner code rules as plain string functions. Stock status and origin codes come from
 * dates, the vehicle type and the consignment flag. The destination, energy, gearbox and body
 * class tables match their keys in any letter case, and civility texts come from numbers. The
 * buyer type needs a buyer name, and option codes are picked out of a comma list.
 */
#include "partners/pvo/OptionCodes.h"
#include "partners/pvo/PvoCodes.h"

#include <gtest/gtest.h>

#include "platform/Ansi.h"

namespace quorrin {
namespace {

TEST(PvoCodes, StockStatusTakesTheFirstStateThatApplies)
{
    struct Case {
        const char* delivered;
        const char* ordered;
        const char* typeVO;
        const char* consignment;
        const char* code;
    };
    // The states are tried in order: a delivery date gives LI, otherwise an order date gives CL,
    // otherwise type "2" with consignment "True" gives VD and type "1" with "True" gives DV.
    // Anything else, including "true" or " 2", gives ST.
    const Case cases[] = {
        {"01/02/2024", "01/01/2024", "2", "True", "LI"},
        {"", "01/01/2024", "2", "True", "CL"},
        {"", "", "2", "True", "VD"},
        {"", "", "1", "True", "DV"},
        {"", "", "1", "true", "ST"},  // the flag counts only as written
        {"", "", " 2", "", "ST"},
        {"", "", "", "", "ST"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StockStatusCode(c.delivered, c.ordered, c.typeVO, c.consignment), c.code)
            << c.delivered << "|" << c.ordered << "|" << c.typeVO << "|" << c.consignment;
}

TEST(PvoCodes, OriginKeepsItsOwnCodesAndRenamesTheTradeIn)
{
    struct Case {
        const char* origine;
        const char* typeVO;
        const char* consignment;
        const char* code;
    };
    // VN and VO pass through unchanged and AC becomes AD. Any other origin, even "vn", is coded
    // from the type instead: "2" gives VD with or without consignment, "1" with "True" gives DV,
    // and everything else gives ND.
    const Case cases[] = {
        {"VN", "2", "True", "VN"}, {"VO", "", "", "VO"},  {"AC", "2", "", "AD"},
        {"vn", "2", "", "VD"},     {"", "1", "True", "DV"}, {"XX", "", "", "ND"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OriginCode(c.origine, c.typeVO, c.consignment), c.code) << c.origine;
}

TEST(PvoCodes, TablesReadTheirKeysInAnyLetterCase)
{
    struct Case {
        std::string (*table)(const std::string&);
        std::string value;
        std::string code;
    };
    // Keys match in any letter case but must be spelled exactly, so a trailing blank or an
    // accented spelling finds nothing. An empty destination gives LI, an unknown body class gives
    // VP, and civility numbers outside 1 to 5 give an empty text.
    const Case cases[] = {
        {DestinationCode, "Particuliers", "LIPAR"}, {DestinationCode, "MARCHANDS", "LIMARC"},
        {DestinationCode, "vhu", "LIDESTR"},        {DestinationCode, "", "LI"},
        {EnergyCode, "Essence", "ES"},              {EnergyCode, "diesel", "GO"},
        {EnergyCode, "GPL", "GP"},                  {EnergyCode, "Electrique", "EL"},
        {EnergyCode, "Electrique ", ""},      {EnergyCode, Ansi("Électrique"), ""},
        {GearboxCode, "Manuelle", "M"},             {GearboxCode, "automatique", "A"},
        {GearboxCode, Ansi("Robotisée"), ""},             {BodyClassCode, "Fourgon", "VU"},
        {BodyClassCode, "Berline", "VP"},           {BodyClassCode, "", "VP"},
        {CivilityText, "1", "Mme"},                 {CivilityText, "2", "Melle"},
        {CivilityText, "3", "M."},                  {CivilityText, "4", "M. et Mme"},
        {CivilityText, "5", Ansi("Société")},       {CivilityText, "6", ""},
        {CivilityText, "M.", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table(c.value), c.code) << c.value;
}

TEST(PvoCodes, BuyerTypeNeedsABuyerAndTheDestinationAsStored)
{
    // Here the destination must match exactly as stored, letter case included, unlike in
    // DestinationCode; an empty buyer gives no code.
    EXPECT_EQ(BuyerTypeCode("Dupont", "Particuliers"), "P");
    EXPECT_EQ(BuyerTypeCode("Garage Nord", "Marchands"), "M");
    EXPECT_EQ(BuyerTypeCode("Dupont", "PARTICULIERS"), "");
    EXPECT_EQ(BuyerTypeCode("Dupont", "VHU"), "");
    EXPECT_EQ(BuyerTypeCode("", "Particuliers"), "");
}

TEST(PvoCodes, OptionCodesKeepTheItemsWithoutLowerCaseLetters)
{
    struct Case {
        const char* list;
        const char* codes;
    };
    // Items are split at commas. Each item with no lower-case letter is kept and followed by "||",
    // so "ABS,,GPS," yields four entries, two of them empty.
    const Case cases[] = {
        {"ABS, Climatisation auto,GPS", "ABS||GPS||"},
        {"", ""},
        {"ABS", "ABS||"},
        {"7TS, 0P4,J3V", "7TS||0P4||J3V||"},
        {"ABS,  GPS", "ABS|| GPS||"},  // only the first blank after a comma is skipped
        {"ABS,,GPS,", "ABS||||GPS||||"},  // empty items are kept
        {"Toit ouvrant", ""},
        {"\xC9QUIP", "\xC9QUIP||"},  // capitals of Windows-1252
        {"\xE9quip", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OptionCodes(c.list), c.codes) << c.list;
}

}  // namespace
}  // namespace quorrin
