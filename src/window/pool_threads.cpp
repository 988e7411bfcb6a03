#include "window/pool_threads.h"

#include <QThreadPool>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace pdc {

namespace {
// Qt names its pool's threads so; a thread has left once its entry is gone.
bool poolThreadRunning() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == "Thread (pooled)") return true;
    }
    return false;
}
}  // namespace

void endPoolThreads() {
    QThreadPool::globalInstance()->waitForDone();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (poolThreadRunning() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace pdc
