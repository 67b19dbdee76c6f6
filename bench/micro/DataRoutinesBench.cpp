// The text routines run over whole serialised documents (tens of megabytes) and over every
// vehicle's equipment lists: their cost must grow linearly with the text.

#include <string>

#include <benchmark/benchmark.h>

#include "data/CutBetweenTags.h"
#include "data/EquipmentCodes.h"
#include "platform/Ansi.h"
#include "xml/XMLCursor.h"

namespace {

// A document text of `records` photo groups, the shape that the feed rewrite cuts apart.
std::string DocumentText(int records)
{
    std::string text = "<document><DataVOS>";
    for (int n = 0; n < records; ++n)
        text += "<DataVO><idVO>" + std::to_string(n) + "</idVO><Marque>Citro\xEBn</Marque></DataVO>";
    text += "</DataVOS><LiensImagesS>";
    for (int n = 0; n < records; ++n)
        text += "<LiensImages><idVO>" + std::to_string(n) + "</idVO></LiensImages>";
    return text + "</LiensImagesS></document>";
}

void BM_CutBetweenTags(benchmark::State& state)
{
    const std::string text = DocumentText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(quorrin::CutBetweenTags(text, "<LiensImages>", "</LiensImages>", ""));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CutBetweenTags)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllNoCase(benchmark::State& state)
{
    const std::string text = DocumentText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(quorrin::ReplaceAllNoCase(text, "<idvo>", "<id-VO>"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReplaceAllNoCase)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Twenty labelled codes, the size of a real equipment table, and a list of eight codes.
void BM_ExpandEquipmentCodes(benchmark::State& state)
{
    std::string xml = "<?xml version=\"1.0\"?><document><LiensEquipementsS>";
    for (int n = 0; n < 20; ++n)
        xml += "<LiensEquipements><AbbrEquip>EQ" + std::to_string(n) +
               "</AbbrEquip><LibelleEquipement>\xC3\xA9quipement " + std::to_string(n) +
               "</LibelleEquipement></LiensEquipements>";
    xml += "</LiensEquipementsS></document>";
    quorrin::IXMLCursor document = quorrin::TXMLCursor::Create();
    document->LoadXML(xml);
    const std::string codes = ";EQ1;EQ3;EQ5;EQ7;EQ9;EQ11;EQ13;EQ15;";
    for (auto _ : state)
        benchmark::DoNotOptimize(quorrin::ExpandEquipmentCodes(document, codes));
}
BENCHMARK(BM_ExpandEquipmentCodes);

}  // namespace
