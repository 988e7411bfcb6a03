#include "files/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/text_file.h"

namespace pdc {

namespace {
constexpr const char* ShippedFiles[] = {"ModelInfo.ini", "Language.ini"};

bool seed(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (to.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    if (ec || !std::filesystem::is_directory(to)) return false;
    for (const char* name : ShippedFiles) {
        if (std::filesystem::exists(to / name, ec)) continue;
        // Written whole or not at all: a half copy must never become the catalogue.
        if (copyWholeFile((from / name).string(), (to / name).string())) return false;
    }
    return true;
}
}  // namespace

std::string defaultUserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && home[0] ? home : "/") / ".local/share";
    }
    return (base / ProgramDataName).string();
}

std::string chooseDataFolder(const std::string& programFolder, const std::string& userFolder) {
    if (::access(programFolder.c_str(), W_OK) == 0) return programFolder;
    return seededUserFolder(programFolder, userFolder);
}

std::string seededUserFolder(const std::string& programFolder, const std::string& userFolder) {
    return seed(programFolder, userFolder) ? userFolder : programFolder;
}

}  // namespace pdc
