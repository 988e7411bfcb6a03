// The fit search over a 1000-model catalogue: every model through the calculation, the span
// compared with the range.
#include <benchmark/benchmark.h>

#include "support/lecture_hall.h"

namespace pdc {
namespace {

void bmFitSearch1000(benchmark::State& state) {
    const ModelTable table = bench::generatedCatalogue(bench::ComparedModels);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fittingModels(table, bench::LectureHall, bench::FourToSixMetres));
    }
}
BENCHMARK(bmFitSearch1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pdc
