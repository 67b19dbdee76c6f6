// Keyed look-ups inside record walks are what the partner procedures spend their time on: their
// cost per call must stay flat as the export data document grows.

#include <string>

#include <benchmark/benchmark.h>

#include "xml/XMLCursor.h"

namespace {

using quorrin::IXMLCursor;
using quorrin::TXMLCursor;

constexpr int kPhotosPerVehicle = 10;

// An export data document with the given number of vehicles and ten photos for each.
IXMLCursor ExportDocument(int vehicles)
{
    std::string xml = "<?xml version=\"1.0\"?><document><DataVOS EOF=\"0\" RecordName=\"DataVO\">";
    for (int id = 1; id <= vehicles; ++id)
        xml += "<DataVO><idVO>" + std::to_string(id) + "</idVO><Marque>PEUGEOT</Marque><Prix>" +
               std::to_string(10000 + id) + "</Prix><InfoVille>LYON</InfoVille></DataVO>";
    xml += "</DataVOS><LiensImagesS EOF=\"0\" RecordName=\"LiensImages\">";
    for (int id = 1; id <= vehicles; ++id)
        for (int photo = 1; photo <= kPhotosPerVehicle; ++photo)
            xml += "<LiensImages><idVO>" + std::to_string(id) + "</idVO><NomImage>p" + std::to_string(id) +
                   "-" + std::to_string(photo) + "</NomImage></LiensImages>";
    xml += "</LiensImagesS></document>";
    IXMLCursor root = TXMLCursor::Create();
    root->LoadXML(xml);
    return root;
}

// A spread of ids that visits the whole document.
int NextId(int id, int vehicles)
{
    return static_cast<int>((static_cast<long long>(id) * 7919 + 13) % vehicles) + 1;
}

void BM_KeyedVehicleLookup(benchmark::State& state)
{
    const int vehicles = static_cast<int>(state.range(0));
    IXMLCursor root = ExportDocument(vehicles);
    int id = 1;
    for (auto _ : state) {
        IXMLCursor vehicle = root->Select("/document/DataVOS/DataVO[idVO=" + std::to_string(id) + "]");
        benchmark::DoNotOptimize(vehicle->GetValue("Prix"));
        id = NextId(id, vehicles);
    }
}
BENCHMARK(BM_KeyedVehicleLookup)->Arg(1000)->Arg(10000);

void BM_KeyedPhotoLookup(benchmark::State& state)
{
    const int vehicles = static_cast<int>(state.range(0));
    IXMLCursor root = ExportDocument(vehicles);
    int id = 1;
    for (auto _ : state) {
        IXMLCursor photos = root->Select("/document/LiensImagesS/LiensImages[idVO=" + std::to_string(id) + "]");
        for (; !photos->Eof(); photos->Next()) benchmark::DoNotOptimize(photos->GetValue("NomImage"));
        id = NextId(id, vehicles);
    }
}
BENCHMARK(BM_KeyedPhotoLookup)->Arg(1000)->Arg(10000);

// A look-up followed by a write to the record found, as the photo walks do: writing a field
// that is not the key must not make the next look-up rebuild anything.
void BM_KeyedLookupThenWrite(benchmark::State& state)
{
    const int vehicles = static_cast<int>(state.range(0));
    IXMLCursor root = ExportDocument(vehicles);
    int id = 1;
    for (auto _ : state) {
        IXMLCursor vehicle = root->Select("/document/DataVOS/DataVO[idVO=" + std::to_string(id) + "]");
        vehicle->SetValue("NomPhoto1", "http://photos/p" + std::to_string(id) + ".jpg");
        id = NextId(id, vehicles);
    }
}
BENCHMARK(BM_KeyedLookupThenWrite)->Arg(1000)->Arg(10000);

// The record walk every partner makes: a field read per record, the cost per read flat.
void BM_FieldReadInWalk(benchmark::State& state)
{
    const int vehicles = static_cast<int>(state.range(0));
    IXMLCursor root = ExportDocument(vehicles);
    IXMLCursor walk = root->Select("/document/DataVOS/DataVO");
    for (auto _ : state) {
        if (walk->Eof()) walk->First();
        benchmark::DoNotOptimize(walk->GetValue("Prix"));
        walk->Next();
    }
}
BENCHMARK(BM_FieldReadInWalk)->Arg(1000)->Arg(10000);

// The whole photo walk of an export: every photo record, its vehicle looked up by key, a photo
// field written on it.
void BM_PhotoWalkOfAWholeExport(benchmark::State& state)
{
    const int vehicles = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        IXMLCursor root = ExportDocument(vehicles);
        state.ResumeTiming();
        IXMLCursor photos = root->Select("/document/LiensImagesS/LiensImages");
        for (; !photos->Eof(); photos->Next()) {
            IXMLCursor vehicle = root->Select("/document/DataVOS/DataVO[idVO=" + photos->GetValue("idVO") + "]");
            if (!vehicle->Eof()) vehicle->SetValue("NomPhoto1", photos->GetValue("NomImage") + ".jpg");
        }
    }
    state.SetItemsProcessed(state.iterations() * vehicles * kPhotosPerVehicle);
}
BENCHMARK(BM_PhotoWalkOfAWholeExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
