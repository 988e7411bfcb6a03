// Loading a 1000-model catalogue, alone and with the model list filled.
#include <benchmark/benchmark.h>

#include "behaviour/headless_view.h"
#include "bench/bench_data.h"
#include "catalogue/model_info_file.h"
#include "window/main_window.h"

namespace pdc {
namespace {

void BM_LoadCatalogue1000(benchmark::State& state) {
    const std::string text = bench::DataFolder::catalogue(1000);
    for (auto _ : state) {
        ModelTable table;
        benchmark::DoNotOptimize(LoadModelInfoText(text, table));
    }
}
BENCHMARK(BM_LoadCatalogue1000);

void BM_LoadAndListCatalogue1000(benchmark::State& state) {
    const std::string text = bench::DataFolder::catalogue(1000);
    bench::DataFolder data;
    RecordingDialogs dialogs;
    MainWindow window(dialogs);
    if (!window.startUp(data.path())) return state.SkipWithError("start-up failed");
    for (auto _ : state) {
        ModelTable table;
        LoadModelInfoText(text, table);
        window.clearModelList();
        for (int i = 0; i < table.ModelCount; ++i) window.addModelEntry(table.row(i).ModelName);
    }
}
BENCHMARK(BM_LoadAndListCatalogue1000);

}  // namespace
}  // namespace pdc
