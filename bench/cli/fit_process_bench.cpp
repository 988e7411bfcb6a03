// projcalc fit over a 1000-model catalogue as a whole process, started and waited for.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <chrono>

#include "support/bench_data.h"

// Starts the projcalc program with fixed arguments, waits for it to end and reports the wall-clock
// time of the two steps as the iteration's time. The data folder, the arguments and the output
// redirection are prepared once and serve every run.
extern char** environ;

namespace pdc {
namespace {

constexpr int Models = 1000;

void bmProjcalcFitProcess1000(benchmark::State& state) {
    bench::DataFolder data(Models);
    const std::string folder = data.path();
    // The array points into folder, which must outlive the loop; the null pointer ends the list.
    const char* argv[] = {PDC_PROJCALC, "fit",        "--folder", folder.c_str(), "--from", "400",  "--to",
                          "600",        "--diagonal", "254",      "--unit",       "cm",     nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptor 1 is the child's standard output.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        // Exit codes 0 and 1 both count as a completed run; a higher one, or an end by signal,
        // stops the benchmark.
        if (posix_spawn(&pid, PDC_PROJCALC, &quiet, nullptr, const_cast<char**>(argv), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError("projcalc fit failed");
            // Leaves the loop rather than the function, so that the file actions are still
            // destroyed.
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(bmProjcalcFitProcess1000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pdc
