// The calculation alone.
#include <benchmark/benchmark.h>

#include <array>

#include "calc/geometry.h"

namespace pdc {
namespace {

// Each mode of the calculation, by the benchmark's argument.
constexpr std::array<CalcMode, 5> Modes{CalcMode::Distance, CalcMode::Diagonal, CalcMode::Width, CalcMode::Height,
                                        CalcMode::StoredDiagonal};

// The argument is an index into Modes. The record, texts and state are built before the loop, so
// only the calculation is timed.
void bmCalcScreenSize(benchmark::State& state) {
    ModelRecord row;
    row.setNumbers({40, 300, 40, 250, 0.5, 0, 0.4, 0, 0.5, 0.25, 0, 0.35});
    const CalcMode mode = Modes.at(static_cast<std::size_t>(state.range(0)));
    // The input follows the mode: 200, 100 and 80 for the first three, and 60 for both Height and
    // StoredDiagonal.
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
        // Nothing reads the result, so without this the compiler could drop the work being timed.
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(bmCalcScreenSize)->DenseRange(0, Modes.size() - 1);

}  // namespace
}  // namespace pdc
