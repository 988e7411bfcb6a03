#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "common/file_handles.h"
#include "common/process_stamp.h"
#include "common/text_file.h"

// The temporary file of a save: a short name unrelated to the target's name that holds its
// writer's process stamp, so that a later save on any build can tell one whose writer died from
// one being written; natively the writer also keeps it locked for as long as the name exists.
namespace pdc {

namespace {
constexpr std::string_view TempPrefix = ".pdc-save-";
constexpr std::size_t TempSuffixLength = 6;
constexpr const char* SuffixChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int MaxLinkHops = 40;
// An earlier version's temporaries name no writer: one unlocked and this old is surely dead.
constexpr auto UnnamedWriterAge = std::chrono::minutes(10);

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The writer's stamp in a temporary's name ("" in an earlier version's name), or nothing for a
// name that is not a temporary.
std::optional<std::string> writerOf(std::string_view name) {
    if (name.substr(0, TempPrefix.size()) != TempPrefix) return std::nullopt;
    const std::string_view rest = name.substr(TempPrefix.size());
    if (rest.size() < TempSuffixLength ||
        rest.substr(rest.size() - TempSuffixLength).find_first_not_of(SuffixChars) != std::string_view::npos)
        return std::nullopt;
    if (rest.size() == TempSuffixLength) return std::string();
    std::string stamp(rest.substr(0, rest.size() - TempSuffixLength));
    if (stamp.size() < 2 || stamp.back() != '-' || stamp.find_first_not_of("0123456789-") != std::string::npos)
        return std::nullopt;
    stamp.pop_back();
    std::replace(stamp.begin(), stamp.end(), '-', ' ');
    return stamp;
}

std::string newTempName() {
    static std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, 61);
    std::string writer = processStamp();
    std::replace(writer.begin(), writer.end(), ' ', '-');
    std::string name = std::string(TempPrefix) + writer + "-";
    for (std::size_t i = 0; i < TempSuffixLength; ++i) name.push_back(SuffixChars[pick(gen)]);
    return name;
}

bool olderThan(const struct stat& st, std::chrono::seconds age) {
    return std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec) > age;
}

// The file a save must replace: a symbolic link is followed to its final target.
Failure resolveTarget(const std::string& path, std::string& target) {
    target = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
        std::string link(4096, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errors::fileFailure(errno, path);
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : folderOf(target) + "/" + link;
    }
    return errors::pathFileAccess("too many symbolic links: " + path);
}

// Whether the path lies in the folder or below it, both with their links resolved.
bool isInside(const std::string& path, const std::string& folder) {
    char resolvedPath[PATH_MAX];
    char resolvedFolder[PATH_MAX];
    if (!::realpath(folderOf(path).c_str(), resolvedPath) || !::realpath(folder.c_str(), resolvedFolder)) return false;
    const std::string_view p(resolvedPath), f(resolvedFolder);
    return p == f || (p.substr(0, f.size()) == f && (f == "/" || p[f.size()] == '/'));
}

// Only our own temporaries, by name and owner, and only those whose writer has certainly ended.
void removeDeadTemporaries(const std::string& folder) {
    const DirectoryHandle dir(::opendir(folder.c_str()));
    if (!dir) return;
    const int dirFd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::optional<std::string> writer = writerOf(entry->d_name);
        if (!writer) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        FileDescriptor fd(::openat(dirFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!fd.valid()) fd.reset(::openat(dirFd, entry->d_name, O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        // Where flock is a stand-in (node) the lock proves nothing: the name must.
        const bool ended = writer->empty() ? olderThan(st, UnnamedWriterAge) : processEnded(*writer);
        if (ended) ::unlinkat(dirFd, entry->d_name, 0);
    }
}

mode_t newFileMode() {
#ifdef __EMSCRIPTEN__
    // Emscripten's own mask is 0777 whatever the host's: under node the process's mask is the one
    // the real file gets, in a browser the usual one.
    // clang-format off
    const auto mask = static_cast<mode_t>(EM_ASM_INT({
        return typeof process !== 'undefined' && process.umask ? process.umask() : 0x12;
    }));
    // clang-format on
#else
    const mode_t mask = ::umask(0);
    ::umask(mask);
#endif
    return static_cast<mode_t>(0666 & ~mask);
}

Failure writeAll(int fd, const std::string& contents, const std::string& path) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errors::fileFailure(errno, path);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return errors::fileFailure(errno, path);
    return std::nullopt;
}

// A temporary that gets its name only once it is complete and locked; where the file system
// can't make unnamed files, a named one locked at once.
class TempFile {
public:
    explicit TempFile(std::string folder) : m_folder(std::move(folder)) {}
    ~TempFile() {
        if (!m_name.empty()) ::unlink(path().c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    Failure create(mode_t mode, const std::string& target) {
        m_fd.reset(::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (!m_fd.valid() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errors::fileFailure(errno, target);
        // An unnamed file gets its name through /proc; without /proc mounted, a named one.
        struct stat st {};
        if (m_fd.valid() && ::stat(selfPath().c_str(), &st) != 0) m_fd.reset(-1);
        if (!m_fd.valid()) {
            for (int attempt = 0; attempt < 100 && !m_fd.valid(); ++attempt) {
                const std::string name = newTempName();
                m_fd.reset(::open((m_folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
                if (m_fd.valid())
                    m_name = name;
                else if (errno != EEXIST)
                    return errors::fileFailure(errno, target);
            }
            if (!m_fd.valid()) return errors::pathFileAccess("no free temporary name in " + m_folder);
        }
        ::flock(m_fd.get(), LOCK_EX);
        if (::fchmod(m_fd.get(), mode) != 0) return errors::fileFailure(errno, target);
        return std::nullopt;
    }

    int fd() const { return m_fd.get(); }

    // Names an unnamed temporary; the lock taken at creation stays with it.
    Failure name(const std::string& target) {
        if (!m_name.empty()) return std::nullopt;
        const std::string self = selfPath();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = newTempName();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, (m_folder + "/" + name).c_str(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = name;
                return std::nullopt;
            }
            if (errno != EEXIST) return errors::fileFailure(errno, target);
        }
        return errors::pathFileAccess("no free temporary name in " + m_folder);
    }

    Failure renameOver(const std::string& target) {
        if (::rename(path().c_str(), target.c_str()) != 0) return errors::fileFailure(errno, target);
        m_name.clear();
        return std::nullopt;
    }

private:
    std::string path() const { return m_folder + "/" + m_name; }
    std::string selfPath() const { return "/proc/self/fd/" + std::to_string(m_fd.get()); }

    std::string m_folder;
    std::string m_name;
    FileDescriptor m_fd;
};
}  // namespace

namespace {
// The file a save replaces and the mode the new one gets; a target that can't be written is refused.
Failure replacedFile(const std::string& path, const std::string& keptOutFolder, std::string& target, mode_t& mode) {
    if (auto err = resolveTarget(path, target)) return err;
    // A link into the kept-out folder is replaced by a new file: what it points to is never written.
    const bool replaceLink = target != path && !keptOutFolder.empty() && isInside(target, keptOutFolder);
    if (replaceLink) target = path;
    mode = newFileMode();
    struct stat st {};
    if (!replaceLink && ::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return errors::pathFileAccess("not a regular file: " + path);
        // Root may write anywhere; a file nobody may write is still left alone.
        if (::access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)
            return errors::pathFileAccess("the file is read-only: " + path);
        mode = st.st_mode & 07777;
    }
    return std::nullopt;
}
}  // namespace

Failure writableFile(const std::string& path, std::string& target, const std::string& keptOutFolder) {
    mode_t mode = 0;
    return replacedFile(path, keptOutFolder, target, mode);
}

Failure writeFileAtomically(const std::string& path, const std::string& contents, const std::string& keptOutFolder) {
    std::string target;
    mode_t mode = 0;
    if (auto err = replacedFile(path, keptOutFolder, target, mode)) return err;
    const std::string folder = folderOf(target);
    removeDeadTemporaries(folder);
    TempFile temp(folder);
    if (auto err = temp.create(mode, target)) return err;
    if (auto err = writeAll(temp.fd(), contents, target)) return err;
    if (auto err = temp.name(target)) return err;
    return temp.renameOver(target);
}

}  // namespace pdc
