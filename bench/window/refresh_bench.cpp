// The refresh chain with both diagrams rendered into their images, on the offscreen platform.
#include <benchmark/benchmark.h>

#include "behaviour/headless_view.h"
#include "behaviour/session.h"
#include "support/bench_data.h"
#include "window/main_window.h"

namespace pdc {
namespace {

// Times a started main window in two ways: a whole entry in the diagonal box, made through
// Gestures, and the drawing of the two diagrams alone. The member order matters, since the window
// takes the dialogs and its start-up reads the folder; both benchmarks check ok before they go on.
struct Window {
    bench::DataFolder data;
    RecordingDialogs dialogs;
    MainWindow window{dialogs};
    bool ok = window.startUp(data.path());
};

void bmEntryWithFullRefresh(benchmark::State& state) {
    Window w;
    if (!w.ok) return state.SkipWithError("start-up failed");
    Gestures user(w.window.logic(), w.window);
    int i = 0;
    // Alternating texts keep an entry from repeating the previous value.
    for (auto _ : state) user.clickAndType(Box::Diagonal, (i++ & 1) ? "100" : "120");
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
