// Start-up to the first frame, for the program and for a bare Qt window of the same size, each
// run as a process of its own; with the peak memory of each. Holds the benchmarks' main.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "support/bench_data.h"

extern char** environ;

namespace pdc {
namespace {

// Runs the program to its first frame; seconds taken.
bool runOnce(const std::string& program, double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}

// The program's peak resident kilobytes, through the small launcher; 0 when it failed.
long peakKilobytes(const std::string& program) {
    const std::string command = std::string(PDC_PEAK_MEMORY) + " '" + program + "'";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return 0;
    long kb = 0;
    if (std::fscanf(out, "%ld", &kb) != 1) kb = 0;
    return pclose(out) == 0 ? kb : 0;
}

void startUp(benchmark::State& state, const std::string& program) {
    for (auto _ : state) {
        double seconds = 0;
        if (!runOnce(program, seconds)) return state.SkipWithError("the program did not reach its first frame");
        state.SetIterationTime(seconds);
    }
    const long peak = peakKilobytes(program);
    if (peak == 0) return state.SkipWithError("the peak memory could not be measured");
    state.counters["peak_kB"] = static_cast<double>(peak);
}

void bmStartUpBareWindow(benchmark::State& state) { startUp(state, PDC_BARE_WINDOW); }
void bmStartUpProgram(benchmark::State& state) { startUp(state, PDC_PROGRAM); }
BENCHMARK(bmStartUpBareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(bmStartUpProgram)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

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
