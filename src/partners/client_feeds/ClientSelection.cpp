/*
 * Cuts one client's copy of the document down in two steps. First the coordinates records are cut,
 * which also yields the client's cities. Then the vehicles are cut to those cities and the
 * client's type, and the vehicles kept are counted. The vehicle step needs the cities from the
 * first step, so the two must run in that order.
 */
#include "partners/client_feeds/ClientSelection.h"

#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "platform/Ansi.h"

namespace quorrin::gateway {

namespace {

// Upper case lets codes and cities compare without regard to letter case.
std::string UpperCaseField(const IXMLCursor& record, const std::string& name)
{
    return AnsiUpperCase(ReadField(record, name));
}

}  // namespace

ItemList KeepClientCoordinates(const IXMLCursor& document, const std::string& clientCode,
                               const std::string& clientType, const std::string& clientKey)
{
    ItemList cities;
    const std::string code = AnsiUpperCase(clientCode);
    for (const IXMLCursor record = document->Select(exportdata::ClientsPath); !record->Eof();
         record->Next()) {
        const std::string type = ClientType(ReadField(record, exportdata::field::TypeVO));
        const std::string city = UpperCaseField(record, exportdata::field::InfoVille);
        // A city is collected from each record with the client's code and type, even when that
        // record is deleted on the next line for a different key.
        if (UpperCaseField(record, exportdata::field::CODECLIENT) == code && type == clientType)
            cities.Add(city);
        // Deletion goes by key alone, so a record with another code but the same city and type
        // stays in the document.
        if (ClientKey(city, type) != clientKey) record->Delete();
    }
    return cities;
}

ClientCounts KeepClientVehicles(const IXMLCursor& document, const std::string& clientType,
                                const ItemList& cities)
{
    ClientCounts counts;
    for (const IXMLCursor vehicle = document->Select(exportdata::VehiclesPath); !vehicle->Eof();
         vehicle->Next()) {
        const std::string city = UpperCaseField(vehicle, exportdata::field::InfoVille);
        // The city is tested first, so a vehicle removed for its city or type is never counted as
        // excluded.
        if (city.empty() || !cities.Contains(city)) {
            vehicle->Delete();
        } else if (clientType != "0" &&
                   ReadField(vehicle, exportdata::field::TypeVO) != clientType) {
            vehicle->Delete();
        } else if (!ReadField(vehicle, "FlagExclusion").empty()) {
            ++counts.Excluded;
            vehicle->Delete();
        } else {
            ++counts.Kept;
            // Only kept vehicles can count as discounted.
            if (!ReadField(vehicle, "remise").empty()) ++counts.Discounted;
        }
    }
    return counts;
}

}  // namespace quorrin::gateway
