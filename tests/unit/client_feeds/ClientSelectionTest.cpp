#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partners/client_feeds/ClientSelection.h"
#include "xml/XMLCursor.h"

namespace quorrin::gateway {
namespace {

std::string Client(const char* code, const char* type, const char* city)
{
    return std::string("<COORDONNEES><CODECLIENT>") + code + "</CODECLIENT><TypeVO>" + type +
           "</TypeVO><InfoVille>" + city + "</InfoVille></COORDONNEES>";
}

std::string Vehicle(const char* id, const char* type, const char* city, const char* extra = "")
{
    return std::string("<DataVO><idVO>") + id + "</idVO><TypeVO>" + type + "</TypeVO><InfoVille>" +
           city + "</InfoVille>" + extra + "</DataVO>";
}

// Clients of Lille and Roubaix under one code, one of Lillers for every type, one of Lille for
// every type under another code; vehicles of those cities and one without city.
IXMLCursor Document()
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML(
        "<document><COORDONNEESS EOF=\"0\" RecordName=\"COORDONNEES\">" +
        Client("C1", "1", "Lille") + Client("c1", "1", "Roubaix") + Client("C1", "2", "Lille") +
        Client("C2", "", "Lillers") + Client("C3", "0", "Lille") +
        "</COORDONNEESS><DataVOS EOF=\"0\" RecordName=\"DataVO\">" +
        Vehicle("1", "1", "Lille") + Vehicle("2", "1", "ROUBAIX") + Vehicle("3", "2", "Lille") +
        Vehicle("4", "1", "Lillers", "<FlagExclusion>true</FlagExclusion>") +
        Vehicle("5", "2", "Lillers", "<remise>15</remise>") + Vehicle("6", "1", "") +
        Vehicle("7", "1", "Lille", "<FlagExclusion>true</FlagExclusion><remise>12</remise>") +
        Vehicle("8", "1", "Lille", "<remise>20</remise>") + "</DataVOS></document>");
    return document;
}

std::vector<std::string> Remaining(const IXMLCursor& document, const std::string& path,
                                   const std::string& field)
{
    std::vector<std::string> values;
    for (const IXMLCursor record = document->Select(path); !record->Eof(); record->Next())
        values.push_back(record->GetValue(field));
    return values;
}

struct Selection {
    const char* title;
    const char* code;
    const char* type;
    const char* key;
    std::vector<std::string> coordinates;  // InfoVille of the records left
    std::vector<std::string> vehicles;     // idVO of the vehicles left
    int kept;
    int excluded;
    int discounted;
};

TEST(ClientSelection, ACopyOfTheDocumentKeepsTheClientsCoordinatesAndVehicles)
{
    const Selection cases[] = {
        // Same code and type, two cities: both cities' vehicles, only the key's coordinates.
        {"VO of Lille and Roubaix", "C1", "1", "LILLE-VO", {"Lille"}, {"1", "2", "8"}, 3, 1, 1},
        {"VD of Lille", "C1", "2", "LILLE-VD", {"Lille"}, {"3"}, 1, 0, 0},
        // Every type: the Lillers client takes neither Lille's vehicles nor the one without city.
        {"every type of Lillers", "C2", "0", "LILLERS", {"Lillers"}, {"5"}, 1, 1, 1},
        {"every type of Lille", "C3", "0", "LILLE", {"Lille"}, {"1", "3", "8"}, 3, 1, 1},
        // A section city that no record has: no coordinates, the client's cities still count.
        {"section of another city", "C1", "1", "PARIS-VO", {}, {"1", "2", "8"}, 3, 1, 1},
    };
    for (const Selection& c : cases) {
        const IXMLCursor document = Document();
        const ItemList cities = KeepClientCoordinates(document, c.code, c.type, c.key);
        const ClientCounts counts = KeepClientVehicles(document, c.type, cities);
        EXPECT_EQ(Remaining(document, "/document/COORDONNEESS/COORDONNEES", "InfoVille"),
                  c.coordinates)
            << c.title;
        EXPECT_EQ(Remaining(document, "/document/DataVOS/DataVO", "idVO"), c.vehicles) << c.title;
        EXPECT_EQ(counts.Kept, c.kept) << c.title;
        EXPECT_EQ(counts.Excluded, c.excluded) << c.title;
        EXPECT_EQ(counts.Discounted, c.discounted) << c.title;
    }
}

}  // namespace
}  // namespace quorrin::gateway
