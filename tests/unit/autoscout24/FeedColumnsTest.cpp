#include "partners/autoscout24/FeedColumns.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace quorrin {

namespace {

using Fields = std::map<std::string, std::string>;

FeedRecord RecordOf(const Fields& fields)
{
    FeedRecord record([fields](const std::string& name) {
        auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    });
    record.IdClient = "0000012345";
    record.Reference = "PeZvZr10-4711";
    return record;
}

// The cells of one line, numbered from 1 (index 0 unused); checks the line's ending.
std::vector<std::string> CellsOf(const std::string& line)
{
    EXPECT_GE(line.size(), 3u);
    EXPECT_EQ(line.substr(line.size() - 3), ";\r\n");
    std::vector<std::string> cells{""};
    std::string cell;
    for (char c : line.substr(0, line.size() - 2)) {
        if (c == ';') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    return cells;
}

std::vector<std::string> LineOf(const FeedLayout& layout, const FeedRecord& record)
{
    std::string feed;
    AppendFeedLine(feed, layout, record);
    return CellsOf(feed);
}

}  // namespace

TEST(AutoScout24Columns, LinesHave92CellsAndVpnLines96)
{
    const FeedRecord record = RecordOf({});
    EXPECT_EQ(LineOf(AutoScout24Layout(), record).size(), 93u);
    EXPECT_EQ(LineOf(VpnLayout(), record).size(), 97u);
}

TEST(AutoScout24Columns, AMissingFieldGivesAnEmptyCellExceptTheNumberColumns)
{
    const std::vector<std::string> cells = LineOf(AutoScout24Layout(), RecordOf({}));
    for (int column = 1; column <= 92; ++column) {
        std::string expected;
        switch (column) {
        case 1: expected = "0000012345"; break;
        case 2: expected = "PeZvZr10-4711"; break;
        case 7: expected = "Voiture d\x92occasion"; break;
        case 14: expected = "0."; break;
        case 17: case 29: case 62: case 73: expected = "0"; break;
        }
        EXPECT_EQ(cells[column], expected) << "column " << column;
    }
}

TEST(AutoScout24Columns, EachFlagReadsItsOwnListAndKeyword)
{
    struct Case {
        int column;
        const char* list;
        const char* keyword;
    };
    const Case cases[] = {
        {11, "InfoEquiExterieur", "PMat"},       {32, "InfoEquiInterieur", "Clim"},
        {33, "InfoEquiInterieur", "ClimAuto"},   {34, "InfoEquiInterieur", "SCuir"},
        {35, "InfoEquiInterieur", "VitreElect"}, {36, "InfoEquiInterieur", "GPS"},
        {37, "InfoEquiInterieur", "SElect"},     {38, "InfoEquiInterieur", "ToitOuvr"},
        {39, "InfoEquiInterieur", "SChauf"},     {40, "InfoEquiInterieur", "RadCD"},
        {41, "InfoEquiSecurite", "ABS"},         {42, "InfoEquiSecurite", "AirbagCond"},
        {43, "InfoEquiSecurite", "AirbagPass"},  {44, "InfoEquiSecurite", "AirbagLat"},
        {45, "InfoEquiSecurite", "LXen"},        {46, "InfoEquiSecurite", "VerCent"},
        {47, "InfoEquiSecurite", "Alarme"},      {48, "InfoEquiSecurite", "AntiDem"},
        {49, "InfoEquiSecurite", "AntiPat"},     {51, "InfoEquiExterieur", "Tuning"},
        {52, "InfoEquiExterieur", "JantAll"},    {53, "InfoEquiExterieur", "PorBag"},
        {54, "InfoEquiInterieur", "OrdiBord"},   {55, "InfoEquiExterieur", "Radrecul"},
        {56, "InfoEquiSecurite", "AntiBrou"},    {57, "InfoEquiInterieur", "DirAss"},
        {58, "InfoEquiInterieur", "RadCass"},    {64, "InfoEquiExterieur", "AttRem"},
        {65, "InfoEquiSecurite", "ESP"},         {66, "InfoEquiInterieur", "RegVit"},
        {67, "InfoEquiInterieur", "EquHandi"},
    };
    std::map<int, std::string> listOfColumn = {{86, "InfoEquiExterieur"}};
    for (const Case& c : cases)
        listOfColumn[c.column] = c.list;
    for (const Case& c : cases) {
        const std::string list = std::string(";Autre;") + c.keyword + ";";
        const std::vector<std::string> cells =
            LineOf(AutoScout24Layout(), RecordOf({{c.list, list}}));
        for (const auto& [column, columnList] : listOfColumn) {
            // The other flags of the same list answer "0"; those of the two empty lists "".
            const std::string expected =
                column == c.column ? "1" : columnList == c.list ? "0" : "";
            EXPECT_EQ(cells[column], expected) << c.keyword << ", column " << column;
        }
    }
}

TEST(AutoScout24Columns, Column86FlagsAdjacentSeparatorsOfTheExteriorList)
{
    EXPECT_EQ(LineOf(AutoScout24Layout(), RecordOf({{"InfoEquiExterieur", ";;PMat;"}}))[86], "1");
    EXPECT_EQ(LineOf(AutoScout24Layout(), RecordOf({{"InfoEquiExterieur", ";PMat;"}}))[86], "0");
    EXPECT_EQ(LineOf(AutoScout24Layout(), RecordOf({{"InfoEquiInterieur", ";;"}}))[86], "");
}

TEST(AutoScout24Columns, CopiedAndComputedCellsLandInTheirColumns)
{
    FeedRecord record = RecordOf({
        {"IMarque", "Renault"}, {"IModele", "M\xE9gane"}, {"IVersion", "Megane III 1.5 dCi"},
        {"TypeBoiteVitesse", "Manuelle"}, {"TypeCarrosserie", "Break"}, {"Couleur", "Bleu"},
        {"Energie", "Diesel"}, {"MoisMEC", "3"}, {"AnneeMEC", "2008"}, {"Kilometrage", "98000"},
        {"PrixDuBien", "0"}, {"PrixConstructeur", "15000"}, {"NombreDePortes", "5 portes"},
        {"NbPlaces", "5"}, {"Puissance", "6"}, {"Garantie", "12 mois"}, {"CO2", "0"},
        {"NChassis", "VF1"}, {"Immatriculation", "EF-789-GH"}, {"InfoVR", "res"},
        {"pPromo", "0"}, {"pFlash", "990"},
    });
    record.HasPhoto = true;
    const std::vector<std::string> cells = LineOf(VpnLayout(), record);
    const std::map<int, std::string> expected = {
        {3, "PeZvZr10-4711_1.jpg"}, {4, "Renault"}, {5, "M\xE9gane"}, {6, "III 1.5 dCi"},
        {8, "Manuelle"}, {9, "Break"}, {10, "Bleu"}, {13, "Diesel"}, {14, "03.2008"},
        {15, "98000"}, {16, "0"}, {17, "5"}, {18, "5"}, {20, "6"}, {28, "15000"}, {29, "12"},
        {72, ""}, {73, "1"}, {82, "VF1"}, {90, "6"}, {91, "EF-789-GH"}, {93, "15000"},
        {94, "R\xE9serv\xE9"}, {95, ""}, {96, "990"},
    };
    for (const auto& [column, cell] : expected)
        EXPECT_EQ(cells[column], cell) << "column " << column;
}

TEST(AutoScout24Columns, ValuesAreWrittenUnquoted)
{
    const std::vector<std::string> cells =
        LineOf(AutoScout24Layout(), RecordOf({{"Couleur", "Bleu;nuit"}}));
    EXPECT_EQ(cells.size(), 94u);  // the ";" of the value splits the cell
    EXPECT_EQ(cells[10], "Bleu");
    EXPECT_EQ(cells[11], "nuit");
}

}  // namespace quorrin
