// The refresh chain with both diagrams rendered into their images, on the offscreen platform.
#include <benchmark/benchmark.h>

#include "behaviour/headless_view.h"
#include "bench/bench_data.h"
#include "window/main_window.h"

namespace pdc {
namespace {

// Times a started main window in two ways: a value entered in box 1 through the logic's focus and
// key handlers, and the drawing of the two diagrams by themselves. Members are initialised in the
// order declared, so the folder and dialogs exist before the window that needs them, and start-up
// runs last.
struct Window {
    bench::DataFolder data;
    RecordingDialogs dialogs;
    MainWindow window{dialogs};
    bool ok = window.startUp(data.path());
};

void bmEntryWithFullRefresh(benchmark::State& state) {
    Window w;
    if (!w.ok) return state.SkipWithError("start-up failed");
    MainLogic& logic = w.window.logic();
    int i = 0;
    for (auto _ : state) {
        logic.gotFocus(1);
        // The text alternates, 120 first and then 100, so each entry differs from the one before.
        w.window.setValueText(1, (i++ & 1) ? "100" : "120");
        logic.keyDown(1, true);
    }
}
BENCHMARK(bmEntryWithFullRefresh);

void bmBothDiagrams(benchmark::State& state) {
    Window w;
    if (!w.ok) return state.SkipWithError("start-up failed");
    for (auto _ : state) {
        w.window.logic().drawScreen1();
        w.window.logic().drawScreen2();
    }
}
BENCHMARK(bmBothDiagrams);

}  // namespace
}  // namespace pdc
