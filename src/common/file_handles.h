#pragma once

#include <dirent.h>
#include <unistd.h>
#include <cerrno>
#include <memory>
#include <utility>

namespace pdc {

// Owns an open file descriptor: closed when the owner goes, unless closed before with the result
// looked at.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() { reset(-1); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Holds another descriptor, closing the one it held.
    void reset(int fd) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }
    bool valid() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    // Closes it now: 0, or the errno of the failed close.
    int close() { return ::close(std::exchange(m_fd, -1)) == 0 ? 0 : errno; }

private:
    int m_fd;
};

// Owns an open directory stream.
struct DirectoryCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirectoryHandle = std::unique_ptr<DIR, DirectoryCloser>;

}  // namespace pdc
