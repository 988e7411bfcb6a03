#pragma once

#include <string>
#include <string_view>

#include "files/shipped_language.h"
#include "files/shipped_language_list.h"  // ShippedLanguages, from data/shipped_languages.txt

namespace pdc {

// The shipped language of that name ("Deutsch"), or of that code ("de"); or null.
const ShippedLanguage* shippedLanguageNamed(std::string_view name);
const ShippedLanguage* shippedLanguageOfCode(std::string_view code);

// The shipped file of a language in the shipped folder: "Language.de.ini", and "Language.ini" for
// English. The data folder's Language.ini, the one in use, is apart from them, so installing a
// language never changes a shipped file.
std::string shippedLanguageFile(const std::string& programFolder, const ShippedLanguage& language);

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
