// The fit search over a 1000-model catalogue: every model through the calculation, the span
// compared with the range.
#include <benchmark/benchmark.h>

#include "calc/model_comparison.h"
#include "catalogue/model_info_file.h"
#include "support/bench_data.h"

namespace pdc {
namespace {

constexpr int Models = 1000;
const ComparedScreen LectureHall{CalcMode::Diagonal, 100, 3, 4, Unit::Centimeters};  // 100 inches, 4 : 3
const DistanceRange FourToSixMetres{400, 600};

ModelTable catalogue() {
    ModelTable table;
    loadModelInfoText(bench::DataFolder::catalogue(Models), table);
    return table;
}

void bmFitSearch1000(benchmark::State& state) {
    const ModelTable table = catalogue();
    for (auto _ : state) benchmark::DoNotOptimize(fittingModels(table, LectureHall, FourToSixMetres));
}
BENCHMARK(bmFitSearch1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pdc
