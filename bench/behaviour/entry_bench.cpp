// One whole entry as the window runs it, without painting.
#include <benchmark/benchmark.h>

#include "behaviour/session.h"
#include "support/bench_data.h"

namespace pdc {
namespace {

void bmOneEntry(benchmark::State& state) {
    const bench::DataFolder data;
    Session session;
    if (!session.start(data.path())) return state.SkipWithError("start-up failed");
    int i = 0;
    for (auto _ : state) session.clickAndType(Box::Diagonal, (i++ & 1) ? "100" : "120");
}
BENCHMARK(bmOneEntry);

}  // namespace
}  // namespace pdc
