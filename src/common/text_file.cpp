/*
 * Reads regular files into memory under a byte limit and cuts text into lines. The readers build
 * on one another: readBytes opens, checks and reads, readFileBytes empties the result on failure,
 * and readWholeFile drops a byte-order mark. copyWholeFile holds the complete source in memory
 * before writeFileAtomically is called, so a failed read leaves the target alone. An empty Failure
 * means success.
 */
#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "common/file_handles.h"

namespace pdc {

namespace {
// Exact multiples are given in MiB, the rest in bytes: 2097152 gives 2 MiB, 1500 gives 1500 bytes.
std::string limitText(std::size_t maxBytes) {
    if (maxBytes % MiB == 0) return std::to_string(maxBytes / MiB) + " MiB";
    return std::to_string(maxBytes) + " bytes";
}

Failure tooLarge(const std::string& path, std::size_t maxBytes) {
    return errors::outOfMemory("the file is larger than " + limitText(maxBytes) + ": " + path);
}

Failure readBytes(const std::string& path, std::string& contents, std::size_t maxBytes) {
    contents.clear();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return errors::fileFailure(errno, path);
    struct stat st {};
    // Asked of the open descriptor, so the file checked is the one read, even if the path is
    // replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0) return errors::fileFailure(errno, path);
    if (!S_ISREG(st.st_mode)) return errors::pathFileAccess("not a regular file: " + path);
    if (static_cast<std::size_t>(st.st_size) > maxBytes) return tooLarge(path, maxBytes);
    try {
        contents.reserve(static_cast<std::size_t>(st.st_size));
        char buf[65536];
        while (true) {
            const ssize_t n = ::read(fd.get(), buf, sizeof buf);
            if (n < 0) {
                // A signal came before any byte was read, so the call is simply repeated.
                if (errno == EINTR) continue;
                return errors::fileFailure(errno, path);
            }
            if (n == 0) break;
            // The file may grow while it is read.
            if (contents.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge(path, maxBytes);
            contents.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        contents = std::string();
        return errors::outOfMemory("no memory to read " + path);
    }
    return std::nullopt;
}
}  // namespace

Failure readFileBytes(const std::string& path, std::string& contents, std::size_t maxBytes) {
    if (auto err = readBytes(path, contents, maxBytes)) {
        // Drops the part read before the failure and its memory, which clear() may keep.
        contents = std::string();
        return err;
    }
    return std::nullopt;
}

Failure readWholeFile(const std::string& path, std::string& contents, std::size_t maxBytes) {
    if (auto err = readFileBytes(path, contents, maxBytes)) return err;
    // Searching backwards from position 0 tests the start of the text only.
    if (contents.rfind("\xEF\xBB\xBF", 0) == 0) contents.erase(0, 3);
    return std::nullopt;
}

Failure copyWholeFile(const std::string& from, const std::string& to, std::size_t maxBytes,
                      const std::string& keptOutFolder) {
    std::string bytes;
    if (auto err = readBytes(from, bytes, maxBytes)) return err;
    return writeFileAtomically(to, bytes, keptOutFolder);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text, start, i - start);
        // Steps over the LF of a CR LF, which would otherwise add an empty line.
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.emplace_back(text, start, n - start);
    return lines;
}

}  // namespace pdc
