// Copying thousands of photos into one working folder resolves a new name each time, and a
// new name means looking through the folder for a case variant: that scan must stay cheap.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;

fs::path FolderWithPhotos(int count)
{
    const fs::path folder = fs::temp_directory_path() / ("quorrin-bench-photos-" + std::to_string(count));
    fs::create_directories(folder);
    for (int n = 0; n < count; ++n) std::ofstream(folder / ("Photo" + std::to_string(n) + ".jpg"));
    return folder;
}

void BM_ResolveNewNameInLargeFolder(benchmark::State& state)
{
    const fs::path folder = FolderWithPhotos(static_cast<int>(state.range(0)));
    const std::string missing = folder.string() + "\\NEW-PHOTO.JPG";
    for (auto _ : state) benchmark::DoNotOptimize(quorrin::ResolvePath(missing));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_ResolveNewNameInLargeFolder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ResolveCaseVariant(benchmark::State& state)
{
    const fs::path folder = FolderWithPhotos(static_cast<int>(state.range(0)));
    const std::string variant = folder.string() + "\\PHOTO1.JPG";
    for (auto _ : state) benchmark::DoNotOptimize(quorrin::ResolvePath(variant));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_ResolveCaseVariant)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
