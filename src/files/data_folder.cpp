#include "files/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "common/text_file.h"

namespace pdc {

namespace {
constexpr const char* ShippedFiles[] = {"ModelInfo.ini", "Language.ini"};
constexpr std::size_t MaxShippedFileBytes = 16 * MiB;
}  // namespace

bool seedDataFolder(const std::string& shippedFolder, const std::string& dataFolder) {
    if (dataFolder.empty()) return false;
    const std::filesystem::path from(shippedFolder), to(dataFolder);
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    if (ec || !std::filesystem::is_directory(to)) return false;
    for (const char* name : ShippedFiles) {
        if (std::filesystem::exists(std::filesystem::symlink_status(to / name, ec))) continue;
        if (!std::filesystem::exists(from / name, ec)) continue;
        // Written whole or not at all: a half copy must never become the catalogue.
        if (copyWholeFile((from / name).string(), (to / name).string(), MaxShippedFileBytes)) return false;
    }
    return true;
}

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

std::string shippedCatalogue(const std::string& programFolder) {
    return (std::filesystem::path(programFolder) / ShippedFolderName / "ModelInfo.ini").string();
}

std::string chooseDataFolder(const std::string& programFolder, const std::string& userFolder) {
    const std::filesystem::path program(programFolder);
    std::error_code ec;
    const bool installed = std::filesystem::exists(program / InstalledMarkerName, ec);
    const std::string data = installed ? userFolder : programFolder;
    // A folder that can't be seeded is still the one used: start-up then names what is missing.
    seedDataFolder((program / ShippedFolderName).string(), data);
    return data;
}

}  // namespace pdc
