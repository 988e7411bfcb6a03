// One whole entry with its refresh, as bmOneEntry runs it, timed by the program itself so that the
// same source runs natively and as WebAssembly under node. Prints the median of 15 rounds, each
// the mean over 200 ms of entries, in microseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "behaviour/session.h"
#include "support/bench_data.h"

int main() {
    const pdc::bench::DataFolder data;
    pdc::Session session;
    if (!session.start(data.path())) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    int i = 0;
    auto entries = [&](int n) {
        for (int k = 0; k < n; ++k) session.clickAndType(pdc::Box::Diagonal, (i++ & 1) ? "100" : "120");
    };
    entries(2000);  // warm-up
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = Clock::now();
        int n = 0;
        while (Clock::now() - start < std::chrono::milliseconds(200)) {
            entries(100);
            n += 100;
        }
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        rounds.push_back(spent.count() / n);
    }
    std::sort(rounds.begin(), rounds.end());
    std::printf("%.3f\n", rounds[rounds.size() / 2]);
    return 0;
}
