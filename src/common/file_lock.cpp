#include "common/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>

#include "common/file_handles.h"
#include "common/process_stamp.h"

namespace pdc {

namespace {
// A holder writes its stamp at once; a lock file still empty after this was left half made.
constexpr auto UnwrittenLockAge = std::chrono::seconds(5);
constexpr std::size_t MaxStampBytes = 64;

std::string readStamp(int fd) {
    std::string stamp(MaxStampBytes, '\0');
    const ssize_t n = ::pread(fd, stamp.data(), stamp.size(), 0);
    stamp.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == '\r')) stamp.pop_back();
    return stamp;
}

bool oldEnough(const struct stat& st) {
    const auto written = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(st.st_mtim.tv_sec)));
    return std::chrono::system_clock::now() - written > UnwrittenLockAge;
}

// What a lock file found in place says of its holder.
struct Holder {
    bool present = false;  // there is a lock file
    bool ended = false;    // and its holder has certainly ended
    std::string stamp;
};

Holder holderOf(const std::string& path) {
    Holder h;
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) return h;
    h.present = true;
    h.stamp = readStamp(fd.get());
    // A native holder keeps it locked; where flock is a stand-in this always succeeds.
    if (::flock(fd.get(), LOCK_SH | LOCK_NB) != 0) return h;
    h.ended = h.stamp.empty() ? oldEnough(st) : processEnded(h.stamp);
    return h;
}

// Removes the ended holder's lock file; false when another taker is at it or it is gone. Takers of
// one lock file go one at a time, through a mark named by its inode made beside it (O_EXCL), and
// each looks again under the mark that the file there is still the ended holder's: a late taker
// must never remove the lock that a new holder made since. (Node gives no link and no fstat of the
// open file, so moving it aside first and putting a live one back can't be made safe.)
bool takeOver(const std::string& path, const Holder& ended) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    const std::string mark = path + "." + std::to_string(st.st_ino) + ".ended";
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // A taker holds its mark for a moment only: one this old was left by a taker that died.
        struct stat markSt {};
        if (errno == EEXIST && ::lstat(mark.c_str(), &markSt) == 0 && oldEnough(markSt)) ::unlink(mark.c_str());
        return false;
    }
    ::close(fd);
    const Holder now = holderOf(path);
    struct stat nowSt {};
    const bool same =
        now.ended && now.stamp == ended.stamp && ::stat(path.c_str(), &nowSt) == 0 && nowSt.st_ino == st.st_ino;
    // Onto the mark: the lock file goes with it.
    const bool removed = same && ::rename(path.c_str(), mark.c_str()) == 0;
    ::unlink(mark.c_str());
    return removed;
}
}  // namespace

Failure FileLock::acquire(const std::string& file, int waitMilliseconds) {
    release();
    const std::string path = file + ".lock";
    const std::string stamp = processStamp();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    std::minstd_rand jitter{std::random_device{}()};
    Holder holder;
    while (true) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            // Blocking: a writer looking at the new file holds it shared for a moment only.
            ::flock(fd, LOCK_EX);
            const std::string line = stamp + "\n";
            if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                const int err = errno;
                ::unlink(path.c_str());
                ::close(fd);
                return errors::fileFailure(err, path);
            }
            m_path = path;
            m_stamp = stamp;
            m_fd = fd;
            return std::nullopt;
        }
        if (errno != EEXIST) return errors::fileFailure(errno, path);
        holder = holderOf(path);
        if (holder.ended && takeOver(path, holder)) continue;
        if (holder.present && std::chrono::steady_clock::now() >= deadline) break;
        pauseFor(holder.present ? 5 + static_cast<int>(jitter() % 20) : 0);
    }
    const std::string who = holder.stamp.empty() ? std::string("another program")
                                                 : "process " + holder.stamp.substr(0, holder.stamp.find(' '));
    return errors::permissionDenied(file + " is being changed by " + who + "; waited " +
                                    std::to_string(waitMilliseconds / 1000) + " s and changed nothing, try again");
}

void FileLock::release() {
    if (m_fd < 0) return;
    // Only the holder's own lock file goes: one that a taker replaced is the taker's now.
    const FileDescriptor fd(::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat mine {
    }, there{};
    if (fd.valid() && ::fstat(m_fd, &mine) == 0 && ::fstat(fd.get(), &there) == 0 && mine.st_ino == there.st_ino &&
        readStamp(fd.get()) == m_stamp)
        ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace pdc
