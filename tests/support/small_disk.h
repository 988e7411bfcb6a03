#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace pdc::testing {

// A file system of a few kilobytes mounted on a folder while it lives, to see what a full disk
// does; only root may mount one, so mounted() says whether the test can run.
class SmallDisk {
public:
    SmallDisk(std::string folder, std::size_t bytes) : m_folder(std::move(folder)) {
        if (::geteuid() != 0) return;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

    // Fills the disk with a file of its own until exactly `bytes` are free (in whole blocks).
    bool leaveFree(std::size_t bytes) {
        struct statvfs st {};
        if (::statvfs(m_folder.c_str(), &st) != 0) return false;
        const std::size_t free = st.f_bavail * st.f_frsize;
        if (free < bytes) return false;
        const int fd = ::open((m_folder + "/.filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const std::vector<char> zeros(free - bytes, 0);
        const bool written = ::write(fd, zeros.data(), zeros.size()) == static_cast<ssize_t>(zeros.size());
        ::close(fd);
        ::statvfs(m_folder.c_str(), &st);
        return written && st.f_bavail * st.f_frsize == bytes;
    }

private:
    std::string m_folder;
    bool m_mounted = false;
};

}  // namespace pdc::testing
