// Loading a 1000-model catalogue, alone and with the model list filled.
#include <benchmark/benchmark.h>

#include "behaviour/headless_view.h"
#include "bench/bench_data.h"
#include "catalogue/model_info_file.h"
#include "window/main_window.h"

namespace pdc {
namespace {

// Times the parsing of a generated catalogue text in two ways: into a table alone, and into a
// table whose model names then go into the list of a started main window. Both benchmarks build
// the text before their loop.
void bmLoadCatalogue1000(benchmark::State& state) {
    const std::string text = bench::DataFolder::catalogue(1000);
    for (auto _ : state) {
        ModelTable table;
        benchmark::DoNotOptimize(loadModelInfoText(text, table));
    }
}
BENCHMARK(bmLoadCatalogue1000);

void bmLoadAndListCatalogue1000(benchmark::State& state) {
    const std::string text = bench::DataFolder::catalogue(1000);
    // Start-up reads the shipped catalogue from this folder; the generated models come from the
    // text alone.
    bench::DataFolder data;
    RecordingDialogs dialogs;
    MainWindow window(dialogs);
    if (!window.startUp(data.path())) return state.SkipWithError("start-up failed");
    for (auto _ : state) {
        ModelTable table;
        loadModelInfoText(text, table);
        // Without this, each pass would add its names to those of the passes before.
        window.clearModelList();
        for (int i = 0; i < table.modelCount; ++i) window.addModelEntry(table.row(i).modelName);
    }
}
BENCHMARK(bmLoadAndListCatalogue1000);

}  // namespace
}  // namespace pdc
