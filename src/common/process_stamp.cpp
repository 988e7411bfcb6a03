#include "common/process_stamp.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "common/text_file.h"

namespace pdc {

namespace {
// 0 where the program runs in no process of its own (a browser's page): it is the only writer of
// its in-memory files there, so a lock file it finds was left by itself, aborted.
int processId() {
#ifdef __EMSCRIPTEN__
    // clang-format off
    return EM_ASM_INT({ return typeof process !== 'undefined' && process.pid ? process.pid : 0; });
    // clang-format on
#else
    return static_cast<int>(::getpid());
#endif
}

bool processRuns(int pid) {
#ifdef __EMSCRIPTEN__
    // clang-format off
    return EM_ASM_INT({
        if (typeof process === 'undefined' || !process.kill) return 1;
        try { process.kill($0, 0); return 1; } catch (e) { return e.code === 'EPERM' ? 1 : 0; }
    }, pid) != 0;
    // clang-format on
#else
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

// The 22nd field of /proc/PID/stat, in clock ticks since boot; "" where there is no /proc.
std::string startTimeOf(int pid) {
    std::string stat;
    if (readWholeFile("/proc/" + std::to_string(pid) + "/stat", stat, 4096)) return {};
    // The command name (field 2) is in parentheses and may hold spaces and parentheses itself.
    std::size_t at = stat.rfind(')');
    if (at == std::string::npos) return {};
    for (int field = 2; field < 22; ++field) {
        at = stat.find(' ', at + 1);
        if (at == std::string::npos) return {};
    }
    const std::size_t end = stat.find(' ', at + 1);
    return stat.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}
}  // namespace

std::string processStamp() {
    const int pid = processId();
    const std::string start = startTimeOf(pid);
    return start.empty() ? std::to_string(pid) : std::to_string(pid) + " " + start;
}

bool processEnded(const std::string& stamp) {
    const std::size_t end = stamp.find_first_not_of("0123456789");
    const std::size_t digits = end == std::string::npos ? stamp.size() : end;
    if (digits == 0 || digits > 9) return false;
    const int pid = std::stoi(stamp.substr(0, digits));
    if (pid <= 0) return processId() == 0;
    if (!processRuns(pid)) return true;
    if (end == std::string::npos || stamp[end] != ' ') return false;
    const std::string start = startTimeOf(pid);
    return !start.empty() && start != stamp.substr(end + 1);
}

void pauseFor(int milliseconds) {
#ifdef __EMSCRIPTEN__
    // Emscripten's sleep spins; node's main thread may wait on an atomic instead.
    // clang-format off
    EM_ASM({
        if (typeof SharedArrayBuffer !== 'undefined' && typeof Atomics !== 'undefined' && Atomics.wait) {
            try { Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, $0); return; } catch (e) {}
        }
        const end = Date.now() + $0;
        while (Date.now() < end) {}
    }, milliseconds);
    // clang-format on
#else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
#endif
}

}  // namespace pdc
