#pragma once

#include <string>

#include "common/run_error.h"

namespace pdc {

// How long a change of a shared file waits for another writer to finish with it.
inline constexpr int SharedFileWaitMilliseconds = 10000;

// An exclusive lock on a shared file for as long as it is held: the lock file "FILE.lock" beside
// it, made only where none is (O_EXCL) and naming its holder's process, so that every build of
// the program sees it (node's flock does nothing); natively its holder also keeps it locked with
// flock. A lock file whose holder has ended is taken over.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to the time given for the lock. Error 70 naming the holder when it stays taken; the
    // file error when the lock file can't be made. Nothing is changed either way.
    Failure acquire(const std::string& file, int waitMilliseconds = SharedFileWaitMilliseconds);
    bool held() const { return m_fd >= 0; }
    // Removes the lock file, when it is still this holder's.
    void release();

private:
    std::string m_path;
    std::string m_stamp;
    int m_fd = -1;
};

}  // namespace pdc
