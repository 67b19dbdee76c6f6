#include <gtest/gtest.h>

#include "partners/neowebcar/PriceAndDiscount.h"
#include "partners/neowebcar/UpperCaseItems.h"
#include "partners/neowebcar/VehicleCellRules.h"
#include "partners/neowebcar/VehicleTally.h"
#include "partners/neowebcar/VersionCell.h"
#include "platform/Formats.h"

namespace quorrin {
namespace {

TEST(NeoWebCarCells, UpperCaseItemsKeepsTheItemsWrittenInCapitals)
{
    struct Case {
        const char* list;
        const char* items;
    };
    const Case cases[] = {
        {"Toit ouvrant, GPS, ABS", "GPS|ABS|"},
        {"", ""},
        {"gps", ""},
        {"A,,B", "A||B|"},             // an empty item passes
        {"4X4, 12V", "4X4|12V|"},      // and one without letters
        {"\xC9T\xC9,\xE9t\xE9", "\xC9T\xC9|"},  // Windows-1252 letter case: ÉTÉ, été
        {"GPS,  ABS", "GPS| ABS|"},    // only one blank after the "," goes
        {"GPS ,ABS", "GPS |ABS|"},     // blanks before it stay in the item
        {"ABS,", "ABS|"},              // nothing after a last ","
        {", ABS", "|ABS|"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpperCaseItems(c.list), c.items) << c.list;
}

TEST(NeoWebCarCells, UpperCaseItemsCutsTheRestAfterEachItemAt20000Characters)
{
    // The lower-case last letter lies beyond the cut, so the long item passes.
    const std::string tail = "," + std::string(20000, 'A') + "b";
    EXPECT_EQ(UpperCaseItems("X" + tail), "X|" + std::string(20000, 'A') + "|");
    EXPECT_EQ(UpperCaseItems(std::string(30000, 'Z')), std::string(30000, 'Z') + "|");
}

TEST(NeoWebCarCells, VersionLosesTheModelOnlyWhenItHoldsItAsWritten)
{
    struct Case {
        const char* version;
        const char* model;
        const char* cell;
    };
    const Case cases[] = {
        {"Clio 1.5 dCi", "Clio", "1.5 dCi"},
        {"Clio 1.5 dCi", "CLIO", "Clio 1.5 dCi"},        // no match as written: kept whole
        {"CLIO Clio 1.5", "Clio", "Clio 1.5"},           // the first match without case goes
        {"308 1.6  HDi", "308", "1.6 HDi"},
        {"Grand M\xE9gane  Estate", "M\xE9gane", "Grand  Estate"},  // three blanks, one pass
        {"1.5 dCi", "", "1.5 dCi"},
        {"Clio", "Clio", ""},
        {"  Clio x", "Clio", " x"},
    };
    for (const Case& c : cases) EXPECT_EQ(VersionCell(c.version, c.model), c.cell) << c.version;
}

TEST(NeoWebCarCells, VersionStartingWithABlankIsCutTo100Characters)
{
    const std::string rest(150, 'x');
    EXPECT_EQ(VersionCell("Clio " + rest, "Clio"), rest.substr(0, 100));
    EXPECT_EQ(VersionCell(rest + " Clio", "Clio"), rest + " ");  // no leading blank: not cut
}

TEST(NeoWebCarCells, PriceFallsBackOnTheCatalogueAndDiscountIsAFraction)
{
    struct Case {
        const char* catalogue;
        const char* price;
        double advertised;
        double discount;
    };
    const Case cases[] = {
        {"20000", "0", 20000, 0},
        {"20000", "15000", 15000, 0.25},
        {"20000", "21000", 21000, 0},
        {"20000", "prix", 20000, 0},  // not a number: 0, so the catalogue price
        {"", "15000", 15000, 0},
        {"", "", 0, 0},
        {"20000", "-500", -500, 0},
    };
    for (const Case& c : cases) {
        const PriceAndDiscount result = PriceAndDiscountOf(c.catalogue, c.price);
        EXPECT_EQ(result.Price, c.advertised) << c.catalogue << " / " << c.price;
        EXPECT_EQ(result.Discount, c.discount) << c.catalogue << " / " << c.price;
    }
    EXPECT_EQ(FloatToStr(PriceAndDiscountOf("30000", "20000").Discount), "0.333333333333333");
}

TEST(NeoWebCarCells, PlaceholdersStandInForMissingValues)
{
    EXPECT_EQ(VehicleTypeCell(""), "VN");
    EXPECT_EQ(VehicleTypeCell("vd"), "VD");
    EXPECT_EQ(VehicleTypeCell("VDI"), "VD");
    EXPECT_EQ(VehicleTypeCell("v"), "V");
    EXPECT_EQ(MileageCell("0"), "10");
    EXPECT_EQ(MileageCell("00"), "00");
    EXPECT_EQ(MileageCell(""), "");
    EXPECT_EQ(RegistrationCell(""), "AA000AA");
    EXPECT_EQ(RegistrationCell("AB-123-CD"), "AB-123-CD");
    EXPECT_EQ(ContactCell("Standard"), "");
    EXPECT_EQ(ContactCell("STANDARD"), "");
    EXPECT_EQ(ContactCell("Standardiste"), "Standardiste");
}

TEST(NeoWebCarCells, MissingFirstRegistrationIsTheRunDateWithTheSystemSeparator)
{
    const DateTime run{2026, 3, 10, 9, 0, 0, 0};
    const FormatSettings saved = Formats();
    EXPECT_EQ(FirstRegistrationCell("", run), "10/03/2026");
    EXPECT_EQ(FirstRegistrationCell("01/02/2019", run), "01/02/2019");
    Formats().DateSeparator = '.';
    EXPECT_EQ(FirstRegistrationCell("", run), "10.03.2026");
    Formats() = saved;
}

TEST(NeoWebCarCells, SummaryNamesEachCountThatIsNotZero)
{
    struct Case {
        int32_t vehicles;
        VehicleTally tally;
        const char* summary;
    };
    const Case cases[] = {
        {12, {9, 3, 1}, "12 V\xE9hicules, 9 VN, 3 VD, 1 sans photo"},
        {1, {1, 0, 0}, "1 V\xE9hicule, 1 VN"},
        {2, {0, 0, 2}, "2 V\xE9hicules, 2 sans photo"},
        {3, {0, 0, 0}, "3 V\xE9hicules"},
        {0, {0, 0, 0}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SummaryText(c.vehicles, c.tally), c.summary) << c.summary;
}

}  // namespace
}  // namespace quorrin
