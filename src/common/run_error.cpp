/*
 * Builds RunError values, each a number with its fixed text and, where given, a detail. The named
 * functions keep number and text paired; fromErrno and fileFailure choose among them from a system
 * error code, and errorReportText turns the result into two lines of text.
 */
#include "common/run_error.h"

#include <sys/stat.h>

#include <cerrno>

namespace pdc {

namespace {
// An empty detail leaves the bare text without a colon: "Overflow", but "File not found: a.txt".
RunError make(int number, const char* base, const std::string& what) {
    return {number, what.empty() ? std::string(base) : std::string(base) + ": " + what};
}
}  // namespace

namespace errors {
RunError invalidArgument(const std::string& w) { return make(5, "Invalid procedure call or argument", w); }
RunError outOfMemory(const std::string& w) { return make(7, "Out of memory", w); }
RunError overflow(const std::string& w) { return make(6, "Overflow", w); }
RunError subscriptOutOfRange(const std::string& w) { return make(9, "Subscript out of range", w); }
RunError divisionByZero(const std::string& w) { return make(11, "Division by zero", w); }
RunError typeMismatch(const std::string& w) { return make(13, "Type mismatch", w); }
RunError fileNotFound(const std::string& w) { return make(53, "File not found", w); }
RunError deviceIo(const std::string& w) { return make(57, "Device I/O error", w); }
RunError inputPastEnd(const std::string& w) { return make(62, "Input past end of file", w); }
RunError permissionDenied(const std::string& w) { return make(70, "Permission denied", w); }
RunError pathFileAccess(const std::string& w) { return make(75, "Path/File access error", w); }
RunError pathNotFound(const std::string& w) { return make(76, "Path not found", w); }
RunError noSuchControlElement(const std::string& w) { return make(340, "Control array element does not exist", w); }

RunError invalidPropertyValue(const std::string& w) { return make(380, "Invalid property value", w); }

// Goes by the code alone, so ENOENT is a missing file here whatever the folder; fileFailure is the
// one that looks at the disk. A code without a case of its own ends as a path or file access
// error.
RunError fromErrno(int err, const std::string& path) {
    switch (err) {
        case ENOENT:
            return fileNotFound(path);
        case EACCES:
        case EPERM:
        case EROFS:
            return permissionDenied(path);
        case ENOTDIR:
            return pathNotFound(path);
        case ENOSPC:
        case EDQUOT:
            return make(61, "Disk full", path);
        case EIO:
            return deviceIo(path);
        default:
            return pathFileAccess(path);
    }
}
// The system reports ENOENT for a missing file and for a missing folder on the way to it, so the
// folder is looked up to tell the two apart.
RunError fileFailure(int err, const std::string& path) {
    if (err == ENOENT) {
        const auto slash = path.rfind('/');
        // "a/b.txt" gives "a" and "b.txt" gives the current folder. "/b.txt" needs its own case,
        // since cutting at 0 would leave an empty path.
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        struct stat st {};
        // A folder that stat fails on for any reason counts as not there, and so does a plain file
        // in its place.
        const bool folderThere = ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if (!folderThere) return pathNotFound(path);
    }
    if (err == EISDIR) return pathFileAccess(path);
    return fromErrno(err, path);
}
}  // namespace errors

std::string errorReportText(const RunError& error) {
    return "Err : " + std::to_string(error.number) + "\r\n" + error.description;
}

}  // namespace pdc
