// Every vehicle of an AutoScout24 or VPN export becomes one 96-cell line, most of them flags
// looked up in the equipment lists: a line must cost microseconds, not milliseconds.

#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "partners/autoscout24/FeedColumns.h"

namespace {

const std::map<std::string, std::string> Vehicle = {
    {"IMarque", "Peugeot"}, {"IModele", "308"}, {"IVersion", "308 1.6 HDi 110 Premium"},
    {"MoisMEC", "3"}, {"AnneeMEC", "2008"}, {"PrixDuBien", "12990"},
    {"PrixConstructeur", "24500"}, {"NombreDePortes", "5 portes"}, {"Garantie", "12 mois"},
    {"InfoEquiInterieur", ";Clim;GPS;SCuir;RegVit;OrdiBord;DirAss;RadCD;SChauf;"},
    {"InfoEquiExterieur", ";PMat;JantAll;AttRem;PorBag;"},
    {"InfoEquiSecurite", ";ABS;ESP;AirbagCond;AirbagPass;AirbagLat;AntiDem;"},
    {"InfoVR", "RES"}, {"pPromo", "0"}, {"pFlash", "990"},
};

void BM_VpnFeedLine(benchmark::State& state)
{
    std::string feed;
    for (auto _ : state) {
        quorrin::FeedRecord record([](const std::string& field) {
            auto found = Vehicle.find(field);
            return found == Vehicle.end() ? std::string() : found->second;
        });
        record.IdClient = "0000012345";
        record.Reference = "PeZvZr10-4711";
        record.HasPhoto = true;
        feed.clear();
        quorrin::AppendFeedLine(feed, quorrin::VpnLayout(), record);
        benchmark::DoNotOptimize(feed);
    }
}
BENCHMARK(BM_VpnFeedLine)->Unit(benchmark::kMicrosecond);

}  // namespace
