// The compare window's table for a 1000-model catalogue, computed without the widgets.
#include <benchmark/benchmark.h>

#include "behaviour/compare_table.h"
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

void bmCompareTableCompute1000(benchmark::State& state) {
    const ModelTable table = catalogue();
    const TextStore texts;
    for (auto _ : state) benchmark::DoNotOptimize(buildCompareTable(table, LectureHall, texts, FourToSixMetres));
}
BENCHMARK(bmCompareTableCompute1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pdc
