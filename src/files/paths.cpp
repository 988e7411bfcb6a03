/*
 * Takes paths apart as plain text and finds a file whatever the case of its name. The search lists
 * the folder and compares entries, since opening the path directly would need the exact spelling
 * on a case-sensitive file system.
 */
#include "files/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include "common/file_handles.h"

namespace pdc {

std::string addBackslash(const std::string& path) {
    if (!path.empty() && path.back() == '/') return path;
    return path + "/";
}

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(slash + 1);
}

std::string stripExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return name;
    return name.substr(0, dot);
}

bool fileExists(const std::string& path) {
    const std::string name = fileNameOf(path);
    if (name.empty() || name[0] == '.') return false;
    const auto slash = path.rfind('/');
    // A file directly under the root has nothing before its slash, so "/" is opened instead of an
    // empty name.
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const DirectoryHandle dir(::opendir(folder.c_str()));
    if (!dir) return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (::strcasecmp(entry->d_name, name.c_str()) != 0) continue;
        struct stat st {};
        const std::string full = folder + "/" + entry->d_name;
        // A folder may match the name too, so the search goes on until a regular file does.
        if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            found = true;
            break;
        }
    }
    return found;
}

}  // namespace pdc
