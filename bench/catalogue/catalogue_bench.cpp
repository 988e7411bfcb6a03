// Loading a 1000-model catalogue.
#include <benchmark/benchmark.h>

#include "catalogue/model_info_file.h"
#include "support/bench_data.h"

namespace pdc {
namespace {

// Times the parsing of a generated catalogue held in memory; the text is built before the loop, so
// generating it isn't counted.
void bmLoadCatalogue1000(benchmark::State& state) {
    const std::string text = bench::DataFolder::catalogue(1000);
    for (auto _ : state) {
        ModelTable table;
        benchmark::DoNotOptimize(loadModelInfoText(text, table));
    }
}
BENCHMARK(bmLoadCatalogue1000);

}  // namespace
}  // namespace pdc
