// Start-up to the first frame, the program against a bare Qt window of the same size: each run
// is a process of its own, started by a small launcher that reports its CPU time and peak memory.
// The two alternate, so that a busy moment of the machine weighs on both; the figures are the
// medians of the ratios of each pair. Holds the benchmarks' main.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/bench_data.h"

namespace pdc {
namespace {

constexpr int StartUpPairs = 20;

struct ChildRun {
    long peakKilobytes = 0;
    long cpuMicroseconds = 0;
};

// One run of the program to its first frame through the launcher; false when it failed.
bool runChild(const std::string& program, ChildRun& run) {
    const std::string command = std::string(PDC_PEAK_MEMORY) + " '" + program + "'";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return false;
    const bool read = std::fscanf(out, "%ld %ld", &run.peakKilobytes, &run.cpuMicroseconds) == 2;
    return pclose(out) == 0 && read;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void bmStartUpAgainstBareWindow(benchmark::State& state) {
    std::vector<double> cpuRatios, peakRatios, programCpu, bareCpu, programPeak, barePeak;
    for (auto _ : state) {
        for (int i = 0; i < StartUpPairs; ++i) {
            ChildRun bare, program;
            // Each pair in turn starts with the other one.
            const bool ok = i % 2 ? runChild(PDC_PROGRAM, program) && runChild(PDC_BARE_WINDOW, bare)
                                  : runChild(PDC_BARE_WINDOW, bare) && runChild(PDC_PROGRAM, program);
            if (!ok) return state.SkipWithError("a run did not reach its first frame");
            cpuRatios.push_back(static_cast<double>(program.cpuMicroseconds) /
                                static_cast<double>(bare.cpuMicroseconds));
            peakRatios.push_back(static_cast<double>(program.peakKilobytes) / static_cast<double>(bare.peakKilobytes));
            programCpu.push_back(static_cast<double>(program.cpuMicroseconds) / 1000);
            bareCpu.push_back(static_cast<double>(bare.cpuMicroseconds) / 1000);
            programPeak.push_back(static_cast<double>(program.peakKilobytes));
            barePeak.push_back(static_cast<double>(bare.peakKilobytes));
        }
    }
    state.counters["cpu_ratio"] = median(cpuRatios);
    state.counters["peak_ratio"] = median(peakRatios);
    state.counters["program_cpu_ms"] = median(programCpu);
    state.counters["bare_cpu_ms"] = median(bareCpu);
    state.counters["program_peak_kB"] = median(programPeak);
    state.counters["bare_peak_kB"] = median(barePeak);
}
BENCHMARK(bmStartUpAgainstBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pdc

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PDC_QUIT_AFTER_FIRST_FRAME", "1");
    // A runtime folder of its own: a window the user has open would otherwise take every start.
    char runtime[] = "/tmp/pdc-bench-XXXXXX";
    if (mkdtemp(runtime)) qputenv("XDG_RUNTIME_DIR", runtime);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(runtime);
    return 0;
}
