#pragma once

#include <optional>
#include <string>

#include "common/run_error.h"
#include "language/text_store.h"

namespace pdc {

inline constexpr const char* LanguageErrorText = "LANGUAGE.INI ERRER !!!! ";

// The file's language in its own name ("Deutsch"): marks the one in use in the Language menu.
inline constexpr OptionalText LanguageNameText{"LanguageName", "English"};

// Larger language files are refused unread.
inline constexpr std::size_t MaxLanguageFileBytes = 1024 * 1024;

struct LanguageLoad {
    TextStore texts;
    std::optional<std::string> missingKey;  // the first blank or missing key, in key order
    std::string missingCause;               // with a missing key: the file and why, for the user
    Failure fault;                          // a font size that is no 16-bit number, or a file refused unread
};

// Reads the 41 keys of section "Language" in order; stops at the first blank one, or at the font
// size when it is no 16-bit number.
LanguageLoad loadLanguage(const std::string& path);

}  // namespace pdc
