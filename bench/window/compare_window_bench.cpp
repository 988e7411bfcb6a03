// What the compare window does on every change of the main window, for 1000 models: compute,
// fill, sort and size the columns.
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "behaviour/headless_view.h"
#include "support/bench_data.h"
#include "window/compare_window.h"
#include "window/main_window.h"

namespace pdc {
namespace {

constexpr int Models = 1000;

void bmCompareTableFill1000(benchmark::State& state) {
    bench::DataFolder data(Models);
    RecordingDialogs dialogs;
    MainWindow window(dialogs);
    if (!window.startUp(data.path())) return state.SkipWithError("start-up failed");
    window.show();
    CompareWindow* compare = window.compareWindow();
    compare->show();
    compare->txtFrom->setText(QStringLiteral("400"));
    compare->txtTo->setText(QStringLiteral("600"));
    for (auto _ : state) compare->refresh();
}
BENCHMARK(bmCompareTableFill1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pdc
