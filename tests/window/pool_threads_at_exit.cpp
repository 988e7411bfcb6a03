// Qt's raster engine paints on the global thread pool, whose threads end detached, in the exit
// handlers, alongside the sanitizer's leak check. That build scans no thread-local storage (see
// .ci/run), so a pool thread still unwinding then shows its thread data as a leak. A test program
// ends the pool's threads as its application goes, and waits until they have left.
#include <QCoreApplication>
#include <QThreadPool>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
bool poolThreadRunning() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == "Thread (pooled)") return true;
    }
    return false;
}

void endPoolThreads() {
    QThreadPool::globalInstance()->waitForDone();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (poolThreadRunning() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void endPoolThreadsOnExit() { qAddPostRoutine(endPoolThreads); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(endPoolThreadsOnExit)
