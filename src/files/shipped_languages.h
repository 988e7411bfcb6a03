#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pdc {

// A language the program ships a language file for, named in its own language.
struct ShippedLanguage {
    std::string_view code;  // ISO 639-1
    std::string_view name;
};

// In the order the Language menu lists them.
inline constexpr std::array<ShippedLanguage, 4> ShippedLanguages{
    {{"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}}};

// The shipped language of that name ("Deutsch"), or null.
const ShippedLanguage* shippedLanguageNamed(std::string_view name);

// The shipped file of a language in the shipped folder: "Language.de.ini", and "Language.ini" for
// English. The data folder's Language.ini, the one in use, is apart from them, so installing a
// language never changes a shipped file.
std::string shippedLanguageFile(const std::string& programFolder, std::string_view code);

// The language of a locale name ("de_DE.UTF-8" gives "de") or of a browser's language tag
// ("de-AT"); empty for "C", "POSIX" or nothing.
std::string languageOfLocale(std::string_view locale);

// The first of the languages (locale names or tags, comma-separated: "fi-FI,de-DE,en") that is
// shipped, as its code; empty when none is.
std::string firstShippedLanguage(std::string_view languages);

// The language of the user's locale for messages: the first of LC_ALL, LC_MESSAGES and LANG
// that is set, as the C library takes it.
std::string userLocaleLanguage();

}  // namespace pdc
