#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partners/largus/ArgusLine.h"
#include "platform/Ansi.h"

namespace quorrin {
namespace {

// The cells of a line whose values hold no ";" and no double quote.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t end = line.find(';', start);
        const std::string quoted = line.substr(start, end == std::string::npos ? end : end - start);
        EXPECT_GE(quoted.size(), 2u);
        EXPECT_EQ(quoted.front(), '"');
        EXPECT_EQ(quoted.back(), '"');
        cells.push_back(quoted.substr(1, quoted.size() - 2));
        if (end == std::string::npos) return cells;
        start = end + 1;
    }
}

ArgusVehicle Vehicle()
{
    ArgusVehicle v;
    v.Reference = "ReZvZr49-10234";
    v.IdClient = "CLI001";
    v.Marque = "Renault";
    v.Modele = "Clio";
    v.Version = "Clio 1.5 dCi 90";
    v.Energie = "Diesel";
    v.Puissance = "5";
    v.Immatriculation = "AB-123-CD";
    v.Chassis = "VF15R";
    v.MEC = "15/03/2021";
    v.Kilometrage = "45000";
    v.Couleur = "Gris";
    v.TypeBoiteVitesse = "Manuelle";
    v.TypeCarrosserie = "citadine";
    v.NombreDePortes = "5 portes";
    v.Garantie = "12 mois";
    v.Equipment.Interior = ";Clim;radcd;";
    v.Equipment.InteriorLabels = "Climatisation, Radio CD";
    v.ComplementLabels = "Garantie";
    v.nomvendeur = "Paul Martin";
    v.CodePostal = "59000";
    v.Ville = "Lille";
    v.telephone = "03 20 11 22 33";
    v.email = "lille@sorbane.invalid";
    v.PrixDuBien = "12990";
    return v;
}

TEST(ArgusLine, FiftyTwoCellsInTheirPlaces)
{
    ArgusVehicle v = Vehicle();
    v.PhotoUrls = {"u1", "u2", "u3"};
    const std::vector<std::string> cells = Cells(ArgusLine(v));
    ASSERT_EQ(cells.size(), 52u);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Sorbane"}, {2, "Berline"}, {3, "ReZvZr49-10234"}, {4, "CLI001"}, {5, "Renault"},
        {6, "Clio"}, {7, "1.5 dCi 90"}, {9, "Diesel"}, {11, "5"}, {12, "AB-123-CD"},
        {13, "VF15R"}, {15, "15/03/2021"}, {17, "45000"}, {18, "Gris"}, {19, "0"}, {20, "1"},
        {21, "5"}, {23, "12"},
        {25, "Contactez Paul Martin au 03 20 11 22 33 - Equipements Int\xE9rieurs : "
             "Climatisation, Radio CD"},
        {27, "Garantie"}, {28, ""}, {29, "B,M,P"}, {30, "59000"}, {31, "Lille"}, {32, "France"},
        {33, "Paul Martin"}, {34, "03 20 11 22 33"}, {36, "lille@sorbane.invalid"},
        {37, "12990"}, {44, "u1"}, {45, "u2"}, {46, "u3"},
    };
    for (int cell = 1; cell <= 52; ++cell) {
        std::string want;
        for (const auto& [number, value] : expected) {
            if (number == cell) want = value;
        }
        EXPECT_EQ(cells[cell - 1], want) << "cell " << cell;
    }
}

TEST(ArgusLine, CodedCells)
{
    const struct {
        const char* gearbox;
        const char* interior;
        const char* doors;
        const char* warranty;
        const char* seller;
        const char* cell19;
        const char* cell20;
        const char* cell21;
        const char* cell23;
        const char* cell33;
    } cases[] = {
        {"Automatique", ";CLIM;", "3p", "0 mois", "Standard", "1", "1", "3", "", ""},
        {"AUTOMATIQUE", ";clim;", "", "", "STANDARD", "1", "1", "0", "", ""},
        {"automatique sequentielle", ";Climatisation;", "5", "24 mois", "Julie", "0", "1", "5",
         "24", "Julie"},
        {"", "", "P5", "garantie", "", "0", "0", "0", "", ""},
    };
    for (const auto& c : cases) {
        ArgusVehicle v = Vehicle();
        v.TypeBoiteVitesse = c.gearbox;
        v.Equipment.Interior = c.interior;
        v.NombreDePortes = c.doors;
        v.Garantie = c.warranty;
        v.nomvendeur = c.seller;
        const std::vector<std::string> cells = Cells(ArgusLine(v));
        ASSERT_EQ(cells.size(), 52u);
        EXPECT_EQ(cells[18], c.cell19) << c.gearbox;
        EXPECT_EQ(cells[19], c.cell20) << c.interior;
        EXPECT_EQ(cells[20], c.cell21) << c.doors;
        EXPECT_EQ(cells[22], c.cell23) << c.warranty;
        EXPECT_EQ(cells[32], c.cell33) << c.seller;
    }
}

TEST(ArgusLine, EightPhotoCellsAtMost)
{
    ArgusVehicle v = Vehicle();
    for (int i = 1; i <= 8; ++i) v.PhotoUrls.push_back("p" + std::to_string(i));
    const std::vector<std::string> cells = Cells(ArgusLine(v));
    ASSERT_EQ(cells.size(), 52u);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(cells[42 + i], "p" + std::to_string(i));
    EXPECT_EQ(cells[51], "");
}

}  // namespace
}  // namespace quorrin
