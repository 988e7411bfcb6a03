#include "files/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "common/file_lock.h"
#include "common/text_file.h"
#include "files/shipped_languages.h"

namespace pdc {

namespace {
constexpr const char* ShippedFiles[] = {"ModelInfo.ini", "Language.ini"};
constexpr std::size_t MaxShippedFileBytes = 16 * MiB;

// The language file of the given language when it is shipped, the English one otherwise.
std::filesystem::path seedSource(const std::filesystem::path& from, const char* name, std::string_view language) {
    const ShippedLanguage* shipped = shippedLanguageOfCode(language);
    if (std::string_view(name) != "Language.ini" || !shipped) return from / name;
    const std::filesystem::path localised = shippedLanguageFile(from.string(), *shipped);
    std::error_code ec;
    return std::filesystem::is_regular_file(localised, ec) ? localised : from / name;
}
}  // namespace

bool seedDataFolder(const std::string& shippedFolder, const std::string& dataFolder, std::string_view language) {
    if (dataFolder.empty()) return false;
    const std::filesystem::path from(shippedFolder), to(dataFolder);
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    if (ec || !std::filesystem::is_directory(to)) return false;
    for (const char* name : ShippedFiles) {
        if (std::filesystem::exists(std::filesystem::symlink_status(to / name, ec))) continue;
        const std::filesystem::path source = seedSource(from, name, language);
        if (!std::filesystem::exists(source, ec)) continue;
        // Under the catalogue's lock: a catalogue another writer made meanwhile is kept.
        FileLock lock;
        if (std::string_view(name) == "ModelInfo.ini" && lock.acquire((to / name).string())) return false;
        if (std::filesystem::exists(std::filesystem::symlink_status(to / name, ec))) continue;
        // Written whole or not at all: a half copy must never become the catalogue.
        if (copyWholeFile(source.string(), (to / name).string(), MaxShippedFileBytes)) return false;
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

std::string shippedFolderOf(const std::string& programFolder) {
    return (std::filesystem::path(programFolder) / ShippedFolderName).string();
}

std::string shippedCatalogue(const std::string& shippedFolder) {
    return (std::filesystem::path(shippedFolder) / "ModelInfo.ini").string();
}

std::vector<std::string> shippedFileNames() {
    std::vector<std::string> names{"ModelInfo.ini"};
    for (const ShippedLanguage& language : ShippedLanguages) names.emplace_back(language.file);
    return names;
}

std::string chooseDataFolder(const std::string& programFolder, const std::string& userFolder) {
    const std::filesystem::path program(programFolder);
    std::error_code ec;
    const bool installed = std::filesystem::exists(program / InstalledMarkerName, ec);
    const std::string data = installed ? userFolder : programFolder;
    // A folder that can't be seeded is still the one used: start-up then names what is missing.
    // A new user of an installed program starts in the language of the locale.
    seedDataFolder(shippedFolderOf(programFolder), data, installed ? userLocaleLanguage() : std::string());
    return data;
}

}  // namespace pdc
