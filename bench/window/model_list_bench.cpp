// Loading a 1000-model catalogue with the window's model list filled.
#include <benchmark/benchmark.h>

#include "behaviour/headless_view.h"
#include "catalogue/model_info_file.h"
#include "support/bench_data.h"
#include "window/main_window.h"

namespace pdc {
namespace {

void bmLoadAndListCatalogue1000(benchmark::State& state) {
    // Generated before the loop, so that a round times the parsing and the listing but not the
    // making of the text.
    const std::string text = bench::DataFolder::catalogue(1000);
    bench::DataFolder data;
    RecordingDialogs dialogs;
    MainWindow window(dialogs);
    if (!window.startUp(data.path())) return state.SkipWithError("start-up failed");
    for (auto _ : state) {
        ModelTable table;
        loadModelInfoText(text, table);
        WindowControls shown;
        // Each round lists the same names. Without the empty list in between, every round after
        // the first would hand the window the list it already shows.
        window.showControls(shown);  // the list emptied
        for (int i = 0; i < table.modelCount(); ++i) shown.modelList.push_back(table.row(i).modelName);
        window.showControls(shown);
    }
}
BENCHMARK(bmLoadAndListCatalogue1000);

}  // namespace
}  // namespace pdc
