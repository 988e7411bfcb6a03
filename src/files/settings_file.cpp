/*
 * Turns the display settings into text and back, and keeps that text on disk. Reading starts from
 * a default DisplaySettings and overwrites only what a line validly gives, so a failed read and an
 * empty file both end in defaults. Writing goes through settingsFileText, which uses the same word
 * table as the parser.
 */
#include "files/settings_file.h"

#include <array>
#include <filesystem>
#include <optional>

#include "common/text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
constexpr std::size_t MaxSettingsFileBytes = 64 * 1024;
// Each word's position is the numeric value of its Precision, and both lookups below rely on that
// order.
constexpr std::array<std::string_view, 3> PrecisionWords{"whole", "1", "2"};
}  // namespace

std::string_view precisionWord(Precision precision) {
    return PrecisionWords[static_cast<std::size_t>(numberOf(precision))];
}

std::optional<Precision> precisionOfWord(std::string_view word) {
    for (std::size_t i = 0; i < PrecisionWords.size(); ++i) {
        if (word == PrecisionWords[i]) return static_cast<Precision>(i);
    }
    return std::nullopt;
}

DisplaySettings parseSettingsFile(const std::string& text) {
    DisplaySettings settings;
    for (const std::string& line : splitLines(text)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (trimBlanks(std::string_view(line).substr(0, eq)) != "precision") continue;
        // An unknown word leaves the earlier value alone, so with "precision=1" then "precision=x"
        // the 1 stays; of two valid lines the later wins.
        if (const auto p = precisionOfWord(trimBlanks(std::string_view(line).substr(eq + 1)))) settings.precision = *p;
    }
    return settings;
}

std::string settingsFileText(const DisplaySettings& settings) {
    return "precision=" + std::string(precisionWord(settings.precision)) + "\r\n";
}

DisplaySettings readSettingsFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::string text;
    if (readWholeFile(path, text, MaxSettingsFileBytes)) return {};
    return parseSettingsFile(text);
}

Failure writeSettingsFile(const std::string& path, const DisplaySettings& settings) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    // The error code is not looked at here: without the folder, the write below is what reports
    // failure.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return writeFileAtomically(path, settingsFileText(settings));
}

}  // namespace pdc
