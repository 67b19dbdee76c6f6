/*
 * Builds whole partner lines with PvoLine from vehicles whose fields come from a map. Each line is
 * split back into tab-separated cells numbered as in the partner's column list, and those cells
 * are compared with the expected ones. The tests cover a fully filled sold vehicle, VAT under the
 * margin regime, values that hold tabs or line breaks, fallbacks between seller and buyer fields,
 * and the warnings from UnreadableAmountWarnings. The fixture fixes the short date format and a
 * comma decimal separator, which every date and amount cell is parsed with, and restores the
 * previous formats afterwards.
 */
#include "partners/pvo/PvoAmountWarnings.h"
#include "partners/pvo/PvoLine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {
namespace {

using Fields = std::map<std::string, std::string>;

// Wraps the map in the vehicle's Field callback. The lambda captures its own copy, so the vehicle
// outlives the map passed in, and a name missing from the map reads as an empty string, just like
// an empty field.
PvoVehicle VehicleOf(const Fields& fields)
{
    PvoVehicle vehicle;
    vehicle.Field = [fields](const std::string& name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    return vehicle;
}

// The cells of a line, numbered from 1 as in the partner's column list; checks the line's end.
std::map<int, std::string> Cells(const std::string& line)
{
    // A finished line ends with the last cell's tab followed by CR LF, which is why three
    // characters are checked.
    EXPECT_GE(line.size(), 3u);
    EXPECT_EQ(line.substr(line.size() - 3), "\t\r\n");
    std::map<int, std::string> cells;
    int number = 1;
    size_t start = 0;
    // Every cell, the last one included, is closed by a tab, so the number of tabs is the cell
    // count and whatever follows the final tab must be exactly "\r\n".
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        cells[number++] = line.substr(start, tab - start);
        start = tab + 1;
    }
    EXPECT_EQ(line.substr(start), "\r\n");
    return cells;
}

// The cells that are not empty.
std::map<int, std::string> Filled(const std::map<int, std::string>& cells)
{
    std::map<int, std::string> filled;
    for (const auto& [number, cell] : cells)
        if (!cell.empty()) filled[number] = cell;
    return filled;
}

class PvoLines : public ::testing::Test {
protected:
    PvoLines()
    {
        Formats().ShortDateFormat = "dd/mm/yyyy";
        Formats().DecimalSeparator = ',';
    }
    ~PvoLines() override { Formats() = saved_; }

private:
    // Copied before the constructor body changes Formats(), so the destructor restores the
    // settings that were in force before the test.
    FormatSettings saved_ = Formats();
};

TEST_F(PvoLines, ASoldVehicleFillsItsColumnsInOrder)
{
    PvoVehicle vehicle = VehicleOf({
        {"idVO", "101"}, {"idNVO", "4711"}, {"DateOrdre", "15/01/2024"}, {"TypeVO", "2"},
        {"Origine", "AC"}, {"Destination", "Particuliers"}, {"Immatriculation", "ab-123-cd"},
        {"DateCarteGrise", "10/03/2019"}, {"MEC", "05/03/2019"}, {"IMarque", "vw"},
        {"IVersion", "Golf 1.6 TDI"}, {"NChassis", "wvwzzz1k"}, {"NbPlaces", "5"},
        {"Energie", "Diesel"}, {"CV", "6"}, {"TypeCarrosserie", "Berline"},
        {"NbPortes", "5 portes"}, {"CNIT", "m10vwgvp"}, {"Kilometrage", "45000"},
        {"InfoCouleur", "Gris"}, {"InfoCouleurInt", "Noir"}, {"TypeSellerie", "Tissu"},
        {"DateEntree", "02/12/2013"}, {"KW", "77"}, {"TypeBoiteVitesse", "Manuelle"},
        {"NbVitesses", "6"}, {"PrixReprise", "9000"}, {"modeTVA", "2"}, {"TPVO", "150"},
        {"PrixVente", "12000"}, {"MtComVendeur", "100,5"}, {"MtComIntermediaire", ""},
        {"Garantie", " 12 mois"}, {"TypeGarantie", "Or"}, {"DateControleTechnique", "2023"},
        {"FlagAccident", "False"}, {"CodeAutoRadio", "1234"}, {"CodeAntiDemarrage", "99"},
        {"SegmentArgus", "M1"}, {"PremiereMain", "True"}, {"LibSoc", "Sorbane Nord"},
        {"LibSocExpo", "Lille"}, {"LieuStockage", "Parc B"}, {"OrigineVendeur", "JD"},
        {"Vendeur", "Select"}, {"CliCivilite", "3"}, {"Acheteur", "Dupont SA"},
        {"CliPrenom", "Jean"}, {"CliAdresse1", "1 rue A"}, {"CliAdresse2", "Bat. B"},
        {"CliCP", "59000"}, {"CliVille", "Lille"}, {"CliPays", "fRANCE"},
        {"CliTelDom", "0320"}, {"CliTelBur", "0321"}, {"CliMobile", "06"}, {"CliFax", "0322"},
        {"CliEmail", "jd@example.invalid"}, {"CliDateNaissance", "31/12/1970"},
        {"FrevoTotal", "300"}, {"FrevoPrevision", "250"}, {"Frevo", "50"},
        {"Options3270", "ABS, Climatisation auto,GPS"}, {"Cylindree", "1598"},
        {"Provenance", "France"}, {"CO2", "119"},
    });
    // Equipment and PhotoAddresses are members of the vehicle rather than fields; they are
    // expected unchanged in cells 144 and 166.
    vehicle.Equipment = "Climatisation||ABS";
    vehicle.PhotoAddresses = "http://p/1.jpg,http://p/2.jpg";

    const std::map<int, std::string> cells = Cells(PvoLine(vehicle));

    // Every line must carry exactly PvoCellCount cells, however few fields are filled.
    ASSERT_EQ(cells.size(), static_cast<size_t>(PvoCellCount));
    // Only the filled cells are listed, so the comparison after Filled also proves that every
    // other column is empty. Registration, chassis and CNIT are upper-cased, "vw" becomes the full
    // brand name, dates are written yyyymmdd and amounts in cents, and the two address lines are
    // joined with no separator. Purchase VAT is 9000 × 0.196 / 1.196 = 1474.92, so 147492; sale
    // VAT is 12000 / 6 = 2000, so 200000.
    const std::map<int, std::string> expected = {
        {1, "101"}, {2, "X"}, {3, "CL"}, {4, "AD"}, {5, "LIPAR"}, {6, "AB-123-CD"},
        {7, "20190310"}, {8, "20190305"}, {9, "2019"}, {10, "Volkswagen"}, {11, "Golf 1.6 TDI"},
        {12, "WVWZZZ1K"}, {13, "5"}, {14, "GO"}, {15, "6"}, {16, "Berline"}, {18, "5"},
        {19, "VP"}, {20, "M10VWGVP"}, {21, "45000"}, {23, "Gris"}, {24, "Noir"}, {25, "Tissu"},
        {26, "20131202"}, {27, "20131202"}, {28, "20240115"}, {29, "20240115"}, {30, "77"},
        {31, "M"}, {32, "6"},
        // purchase 9000 taxed at 19.6 % (2013), sale 12000 at 20 % (2024)
        {33, "900000"}, {34, "147492"}, {39, "15000"}, {40, "1200000"}, {41, "200000"},
        {46, "1200000"}, {47, "10050"}, {48, "0"}, {49, " 12 moisOr"}, {50, "1"},
        {51, "2023"}, {52, "False"}, {53, "1234"}, {54, "99"}, {55, "M1"},
        {73, "oui"}, {87, "Sorbane Nord"}, {89, "Lille"}, {91, "Parc B"}, {92, "JD"},
        {93, "JD"}, {117, "M."}, {119, "Dupont SA"}, {120, "Jean"}, {122, "1 rue ABat. B"},
        {123, "59000"}, {124, "Lille"}, {126, "0320"}, {127, "0321"}, {128, "06"},
        {129, "0322"}, {130, "jd@example.invalid"}, {133, "19701231"}, {137, "P"},
        {141, "30000"}, {142, "25000"}, {143, "5000"}, {144, "Climatisation||ABS"},
        {145, "ABS||GPS||"}, {155, "4711"}, {157, "1598"}, {162, "France"}, {163, "101"},
        {164, "119"}, {166, "http://p/1.jpg,http://p/2.jpg"},
    };
    EXPECT_EQ(Filled(cells), expected);
}

TEST_F(PvoLines, TheMarginRegimeTaxesTheMarginOfTheSaleOnly)
{
    // Under modeTVA 1 no VAT is shown for the purchase, and the sale's VAT is the VAT contained in
    // the margin: 9 - 3 = 6 at the 2014 rate of 20 % gives 6 / 6 = 1.00, so 100.
    const Fields margin = {{"modeTVA", "1"}, {"PrixReprise", "3"}, {"PrixVente", "9"},
                           {"DateEntree", "10/01/2013"}, {"DateOrdre", "10/01/2014"}};
    const std::map<int, std::string> cells = Cells(PvoLine(VehicleOf(margin)));
    EXPECT_EQ(cells.at(33), "300");
    EXPECT_EQ(cells.at(34), "0");
    EXPECT_EQ(cells.at(40), "900");
    EXPECT_EQ(cells.at(41), "100");

    Fields rounded = margin;
    rounded["PrixVente"] = "9,026";  // the margin is taken to the cent first: 6,03 -> 100.5
    EXPECT_EQ(Cells(PvoLine(VehicleOf(rounded))).at(41), "101");
    Fields unreadablePurchase = margin;
    unreadablePurchase["PrixReprise"] = "NC";
    // An unreadable purchase price counts as 0, which makes the whole sale price of 9 the margin:
    // 9 / 6 = 1.50, so 150.
    EXPECT_EQ(Cells(PvoLine(VehicleOf(unreadablePurchase))).at(41), "150");
}

TEST_F(PvoLines, ValuesWithTabsAndLineBreaksKeepTheLineWhole)
{
    const PvoVehicle vehicle = VehicleOf({{"idVO", "7"}, {"IVersion", "Clio\tRS"},
                                          {"CliAdresse1", "1 rue A\r\n"}, {"CliAdresse2", "\nB"},
                                          {"Options3270", "A\tB,C"}});
    const std::string line = PvoLine(vehicle);
    // The only line feed allowed is the final one; line breaks inside values must not split the
    // line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    const std::map<int, std::string> cells = Cells(line);
    ASSERT_EQ(cells.size(), static_cast<size_t>(PvoCellCount));
    EXPECT_EQ(cells.at(11), "Clio RS");
    // "1 rue A\r\n" and "\nB" are joined and each CR or LF becomes a blank, which leaves three
    // blanks before B.
    EXPECT_EQ(cells.at(122), "1 rue A   B");
    EXPECT_EQ(cells.at(145), "A B||C||");
}

TEST_F(PvoLines, SellersAndBuyersFallBackOnTheirOtherFields)
{
    struct Case {
        Fields fields;
        std::map<int, std::string> cells;
    };
    // An empty seller name falls back on the seller code. Vendeur "SELECT" in any letter case
    // leaves columns 92 to 94 empty, while VendeurNom still fills 95. CliNom wins over Acheteur
    // for column 119, and the country is upper-cased. Column 49 joins Garantie and TypeGarantie as
    // written. A missing door count stays empty, and an unreadable MEC gives day zero with its
    // year 1899. A delivery date gives status LI and fills column 69.
    const Case cases[] = {
        {{{"Vendeur", "JD"}, {"VendeurNom", ""}, {"OrigineVendeur", "PM"},
          {"OrigineVendeurNom", "Paul Martin"}},
         {{92, "PM"}, {93, "Paul Martin"}, {94, "JD"}, {95, "JD"}}},
        {{{"Vendeur", "SELECT"}, {"VendeurNom", "Jean Dupont"}},
         {{92, ""}, {93, ""}, {94, ""}, {95, "Jean Dupont"}}},
        {{{"CliNom", "Durand"}, {"Acheteur", "Dupont"}, {"Destination", "Marchands"},
          {"CliPays", "Belgique"}},
         {{119, "Durand"}, {125, "BELGIQUE"}, {137, "M"}, {5, "LIMARC"}}},
        {{{"Garantie", "6"}, {"TypeGarantie", " mois"}}, {{49, "6 mois"}, {50, "6"}}},
        {{{"NbPortes", ""}, {"MEC", "n/a"}}, {{18, ""}, {8, "18991230"}, {9, "1899"}}},
        {{{"DateLivraison", "01/02/2024"}, {"Destination", "VHU"}},
         {{3, "LI"}, {5, "LIDESTR"}, {69, "20240201"}}},
    };
    for (const Case& c : cases) {
        const std::map<int, std::string> cells = Cells(PvoLine(VehicleOf(c.fields)));
        // cells.at throws when a column lies past the line's end, which fails the test as well.
        for (const auto& [number, cell] : c.cells) EXPECT_EQ(cells.at(number), cell) << number;
    }
}

TEST_F(PvoLines, EveryUnreadableAmountIsNamedOnce)
{
    const PvoVehicle vehicle = VehicleOf({{"idVO", "42"}, {"PrixVente", "12 000"},
                                          {"PrixReprise", "2,5"}, {"TPVO", ""},
                                          {"MtComVendeur", "  "}, {"Frevo", "NC\r\nvoir"}});
    // Only amounts that are neither blank nor readable are named, once each. Empty and all-blank
    // values give no warning, and neither does a readable one such as "2,5"; line breaks in a
    // named value appear as blanks.
    const std::vector<std::string> expected = {
        Ansi("Montant illisible compté 0 : VO 42 - PrixVente = \"12 000\""),
        Ansi("Montant illisible compté 0 : VO 42 - Frevo = \"NC  voir\""),
    };
    EXPECT_EQ(UnreadableAmountWarnings(vehicle), expected);
}

}  // namespace
}  // namespace quorrin
