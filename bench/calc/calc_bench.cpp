// The calculation alone.
#include <benchmark/benchmark.h>

#include "calc/geometry.h"

namespace pdc {
namespace {

// Times calcScreenSize on one fixed model row, once for each registered mode number, with a
// starting value picked to suit the mode. The row, state and texts are set up before the loop, so
// their construction isn't timed.
void bmCalcScreenSize(benchmark::State& state) {
    ModelRecord row;
    row.setNumbers({40, 300, 40, 250, 0.5, 0, 0.4, 0, 0.5, 0.25, 0, 0.35});
    const auto mode = static_cast<CalcMode>(state.range(0));
    // A mode that is none of the three named here starts from 60.
    const double d1 = mode == CalcMode::Distance   ? 200
                      : mode == CalcMode::Diagonal ? 100
                      : mode == CalcMode::Width    ? 80
                                                   : 60;
    RangeTexts texts;
    CalcState s;
    s.aspect = {5, 4};
    s.screenDiagonal = 100;
    for (auto _ : state) {
        CalcOutcome out = calcScreenSize(s, row, mode, d1, false, texts);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(bmCalcScreenSize)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(9);

}  // namespace
}  // namespace pdc
