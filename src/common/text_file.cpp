#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace pdc {

namespace {
Failure readBytes(const std::string& path, std::string& contents);
}  // namespace

Failure readWholeFile(const std::string& path, std::string& contents) {
    if (auto err = readBytes(path, contents)) return err;
    if (contents.rfind("\xEF\xBB\xBF", 0) == 0) contents.erase(0, 3);
    return std::nullopt;
}

Failure copyWholeFile(const std::string& from, const std::string& to) {
    std::string bytes;
    if (auto err = readBytes(from, bytes)) return err;
    return writeFileAtomically(to, bytes);
}

namespace {
Failure readBytes(const std::string& path, std::string& contents) {
    contents.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errors::fromErrno(errno, path);
    if (S_ISDIR(st.st_mode)) return errors::pathFileAccess(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errors::fromErrno(errno, path);
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return errors::fromErrno(err, path);
        }
        if (n == 0) break;
        contents.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return std::nullopt;
}
}  // namespace

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text, start, i - start);
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.emplace_back(text, start, n - start);
    return lines;
}

Failure writeFileAtomically(const std::string& path, const std::string& contents) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string tmpl = folder + (folder.back() == '/' ? "" : "/") + "." + base + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return errors::fromErrno(errno, path);
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return errors::fromErrno(err, path);
    };
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail(errno);
    // Keep the permissions an existing file had; a new file gets the usual ones.
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    ::fchmod(fd, mode);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return errors::fromErrno(err, path);
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return errors::fromErrno(err, path);
    }
    return std::nullopt;
}

}  // namespace pdc
