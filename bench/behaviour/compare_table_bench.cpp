// The compare window's table for a 1000-model catalogue, computed without the widgets.
#include <benchmark/benchmark.h>

#include "behaviour/compare_table.h"
#include "support/lecture_hall.h"

namespace pdc {
namespace {

void bmCompareTableCompute1000(benchmark::State& state) {
    const ModelTable table = bench::generatedCatalogue(bench::ComparedModels);
    const TextStore texts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildCompareTable(table, bench::LectureHall, texts, bench::FourToSixMetres));
    }
}
BENCHMARK(bmCompareTableCompute1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pdc
