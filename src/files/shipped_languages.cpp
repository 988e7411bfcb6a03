/*
 * Finds shipped languages by name or code and reduces locale names and browser tags to the
 * lower-case code those lookups compare with. firstShippedLanguage passes each list entry through
 * languageOfLocale, then shippedLanguageOfCode. The pointers returned refer to entries of the
 * ShippedLanguages table, so callers don't own them.
 */
#include "files/shipped_languages.h"

#include <algorithm>
#include <cstdlib>

namespace pdc {

std::string shippedLanguageFile(const std::string& programFolder, const ShippedLanguage& language) {
    std::string path = programFolder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(language.file);
}

const ShippedLanguage* shippedLanguageNamed(std::string_view name) {
    for (const ShippedLanguage& language : ShippedLanguages) {
        if (language.name == name) return &language;
    }
    return nullptr;
}

const ShippedLanguage* shippedLanguageOfCode(std::string_view code) {
    for (const ShippedLanguage& language : ShippedLanguages) {
        if (language.code == code) return &language;
    }
    return nullptr;
}

std::string languageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language == "C" || language == "POSIX") return {};
    std::string code;
    for (const char c : language) {
        // Only ASCII letters pass; setting bit 0x20 then lowers them, so "DE" gives "de".
        if (c < 'A' || (c > 'Z' && c < 'a') || c > 'z') return {};
        code += static_cast<char>(c | 0x20);
    }
    return code;
}

std::string firstShippedLanguage(std::string_view languages) {
    for (std::size_t at = 0; at <= languages.size();) {
        // Without a further comma this is the text's length, so the next start lies past the end
        // and the loop stops.
        const std::size_t comma = std::min(languages.find(',', at), languages.size());
        const std::string code = languageOfLocale(languages.substr(at, comma - at));
        at = comma + 1;
        if (shippedLanguageOfCode(code)) return code;
    }
    return {};
}

std::string userLocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, but LC_ALL=C ends the search with an empty result
        // even when LANG names a language.
        if (value && value[0]) return languageOfLocale(value);
    }
    return {};
}

}  // namespace pdc
