/*
 * Picks a private folder: the runtime folder if it passes the check, otherwise one made under the
 * cache folder. Environment paths count only when absolute. On failure the path is empty and the
 * problem says why.
 */
#include "window/instance_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/data_folder.h"

namespace pdc {

namespace {
// A folder, not a link, of this user, that nobody else may enter.
std::string privacyProblem(const std::string& folder) {
    struct stat st {};
    // lstat looks at a link itself, so a link to a private folder is refused too.
    if (::lstat(folder.c_str(), &st) != 0) return folder + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    if (st.st_uid != ::geteuid()) return folder + " belongs to another user";
    // Any group or other bit fails: 0750 leaves 0050, while 0700 leaves 0.
    if ((st.st_mode & 0077) != 0) return folder + " is open to other users";
    return {};
}

std::string cacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/') return cache;
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) + "/.cache" : std::string();
}
}  // namespace

InstanceFolder instanceFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && privacyProblem(runtime).empty()) return {runtime, {}};
    const std::string cache = cacheFolder();
    if (cache.empty()) return {{}, "no runtime folder and no home folder to make one in"};
    const std::string folder = cache + "/" + ProgramDataName;
    // mkdir makes one level only, so the cache folder comes first; EEXIST is normal on later
    // starts.
    if (::mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) return {{}, cache + ": " + std::strerror(errno)};
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {{}, folder + ": " + std::strerror(errno)};
    struct stat st {};
    // Our own folder, opened too wide by someone's umask or chmod: closed again.
    if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 0077) != 0)
        ::chmod(folder.c_str(), 0700);
    // EEXIST also covers a file, a link or another user's folder, and chmod may have failed, so
    // the result is checked last.
    if (std::string problem = privacyProblem(folder); !problem.empty()) return {{}, problem};
    return {folder, {}};
}

}  // namespace pdc
