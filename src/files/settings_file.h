#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/modes.h"
#include "common/run_error.h"

namespace pdc {

// The user's display settings between sessions, in the user's data folder beside the room file:
// "key=value" lines, CR LF endings.
inline constexpr const char* SettingsFileName = "Settings.ini";

struct DisplaySettings {
    Precision precision = Precision::Whole;
    bool operator==(const DisplaySettings&) const = default;
};

// The words a precision is written and typed as: "whole", "1", "2".
std::string_view precisionWord(Precision precision);
std::optional<Precision> precisionOfWord(std::string_view word);

// An unknown or broken line is ignored and its value stays the default.
DisplaySettings parseSettingsFile(const std::string& text);
std::string settingsFileText(const DisplaySettings& settings);

// Defaults when the file is missing or can't be read; it is never changed by reading.
DisplaySettings readSettingsFile(const std::string& path);
// Written complete or not at all, the folder made when missing.
Failure writeSettingsFile(const std::string& path, const DisplaySettings& settings);

}  // namespace pdc
