#include "language/language_file.h"

#include "common/numbers.h"
#include "common/text.h"
#include "common/text_file.h"
#include "language/ini_reader.h"
#include "language/language_keys.h"

namespace pdc {

std::string TextStore::text(const OptionalText& optional) const {
    std::string value = section.value(std::string(optional.key));
    if (trimSpaces(value).empty()) return std::string(optional.englishDefault);
    return value;
}

LanguageLoad loadLanguage(const std::string& path) {
    LanguageLoad out;
    std::string text;
    if (readWholeFile(path, text)) text.clear();
    const IniSection section(text, "Language");
    std::array<std::string, LanguageKeys.size()> values;
    for (std::size_t i = 0; i < LanguageKeys.size(); ++i) {
        const std::string key(LanguageKeys[i]);
        values[i] = section.value(key);
        if (trimSpaces(values[i]).empty()) {
            out.missingKey = key;
            return out;
        }
    }
    TextStore& t = out.texts;
    t.section = section;
    t.baseCaption = values[0];
    t.uiFontName = values[1];
    const auto size = roundToInt16(parseLeadingNumber(values[2]));
    if (!size) {
        out.fault = errors::overflow("FontSize \"" + values[2] + "\" is not a usable font size");
        return out;
    }
    t.uiFontSize = *size;
    t.noModelsText = values[3];
    for (std::size_t u = 0; u < 3; ++u) {
        t.range.aboveMaxText[u] = values[4 + u];
        t.range.belowMinText[u] = values[7 + u];
    }
    for (std::size_t i = 0; i < t.menuCaptions.size(); ++i) t.menuCaptions[i] = values[FirstMenuKey + i];
    for (std::size_t i = 0; i < t.controlCaptions.size(); ++i) {
        const std::string& v = values[FirstCaptionKey + i];
        t.controlCaptions[i] = FirstCaptionKey + i >= FirstBreakKey ? replaceText(v, "<BR>", "\r\n") : v;
    }
    for (std::size_t i = 0; i < t.printTexts.size(); ++i) t.printTexts[i] = values[FirstPrintKey + i];
    return out;
}

}  // namespace pdc
