// Start-up to the first frame, for the program and for a bare Qt window of the same size, each
// run as a process of its own; with the peak memory of each. Holds the benchmarks' main.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "bench/bench_data.h"

extern char** environ;

namespace pdc {
namespace {

// Runs the program to its first frame; seconds taken and peak resident kilobytes.
bool runOnce(const std::string& program, double& seconds, long& peakKb) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakKb = usage.ru_maxrss;
    return true;
}

void startUp(benchmark::State& state, const std::string& program) {
    long peak = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!runOnce(program, seconds, peak)) return state.SkipWithError("the program did not reach its first frame");
        state.SetIterationTime(seconds);
    }
    state.counters["peak_kB"] = static_cast<double>(peak);
}

void BM_StartUpBareWindow(benchmark::State& state) { startUp(state, PDC_BARE_WINDOW); }
void BM_StartUpProgram(benchmark::State& state) { startUp(state, PDC_PROGRAM); }
BENCHMARK(BM_StartUpBareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpProgram)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pdc

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PDC_QUIT_AFTER_FIRST_FRAME", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
