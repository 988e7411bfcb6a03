/*
 * Loads the program's texts from a language file. loadLanguage reads the file and hands its text
 * to readKeys, which checks the required keys in table order and fills the TextStore only when all
 * of them are usable. The outcome is either a filled store, a missing key with its cause, or a
 * fault. The section itself stays in the store, where text() looks up optional keys later.
 */
#include "language/language_file.h"

#include "common/numbers.h"
#include "common/text.h"
#include "common/text_file.h"
#include "language/ini_reader.h"
#include "language/language_keys.h"

namespace pdc {

std::string TextStore::text(const OptionalText& optional) const {
    std::string value = section.value(std::string(optional.key));
    // Trimming serves only the test for blankness; a value that has text is returned as it was
    // read.
    if (trimSpaces(value).empty()) return std::string(optional.englishDefault);
    return value;
}

namespace {
constexpr std::size_t FontSizeKey = 2;

// The named slots follow the keys' order.
constexpr std::string_view keyOf(std::size_t first, auto slot) {
    return LanguageKeys[first + static_cast<std::size_t>(slot)];
}
// These stop the build when an enum and the key table fall out of step: Caption::Offset is slot
// 16, and 20 + 16 = 36 is the index of "LBL17".
static_assert(keyOf(FirstMenuKey, MenuText::AboutAbout) == "mnuAboutAbout");
static_assert(keyOf(FirstCaptionKey, Caption::Offset) == "LBL17");
static_assert(keyOf(FirstCaptionKey, Caption::Distance) == "LBL13");
static_assert(keyOf(FirstPrintKey, PrintText::CancelButton) == "LBL21");
static_assert(keyOf(FirstPrintKey, PrintText::Title) == "LBL18");

void readKeys(const std::string& text, LanguageLoad& out) {
    const IniSection section(text, "Language");
    std::array<std::string, LanguageKeys.size()> values;
    TextStore& t = out.texts;
    for (std::size_t i = 0; i < LanguageKeys.size(); ++i) {
        const std::string key(LanguageKeys[i]);
        values[i] = section.value(key);
        if (trimSpaces(values[i]).empty()) {
            out.missingKey = key;
            return;
        }
        if (i != FontSizeKey) continue;
        // Converted as soon as it is read, before the keys after it.
        const auto size = roundToInt16(parseLeadingNumber(values[i]));
        if (!size) {
            out.fault = errors::overflow("FontSize \"" + values[i] + "\" is not a usable font size");
            return;
        }
        t.uiFontSize = *size;
    }
    // Reached only with every key present, so the copies below need no checks of their own.
    t.section = section;
    t.baseCaption = values[0];
    t.uiFontName = values[1];
    t.noModelsText = values[3];
    for (std::size_t u = 0; u < 3; ++u) {
        // Index u pairs the two groups: values 4 to 6 are the texts above the maximum, 7 to 9
        // those below the minimum.
        t.range.aboveMaxText[u] = values[4 + u];
        t.range.belowMinText[u] = values[7 + u];
    }
    for (std::size_t i = 0; i < t.menuCaptions.size(); ++i) t.menuCaptions[i] = values[FirstMenuKey + i];
    for (std::size_t i = 0; i < t.controlCaptions.size(); ++i) {
        const std::string& v = values[FirstCaptionKey + i];
        t.controlCaptions[i] = FirstCaptionKey + i >= FirstBreakKey ? replaceText(v, "<BR>", "\r\n") : v;
    }
    for (std::size_t i = 0; i < t.printTexts.size(); ++i) t.printTexts[i] = values[FirstPrintKey + i];
}
}  // namespace

LanguageLoad loadLanguage(const std::string& path) {
    LanguageLoad out;
    std::string text;
    Failure readFailure = readWholeFile(path, text, MaxLanguageFileBytes);
    if (readFailure) {
        // A file that can't be found or read is a missing text; one refused unread is its own report.
        if (readFailure->number == errors::outOfMemory().number ||
            readFailure->number == errors::pathFileAccess().number) {
            out.fault = readFailure;
            return out;
        }
        // With no text, the first key, "Caption", comes out as missing, and the read failure is
        // given as its cause below.
        text.clear();
    }
    try {
        readKeys(text, out);
    } catch (const std::bad_alloc&) {
        // Drops whatever was filled in before memory ran out, so the caller sees the fault alone.
        out = LanguageLoad{};
        out.fault = errors::outOfMemory("no memory to read " + path);
    }
    if (out.missingKey) {
        out.missingCause =
            readFailure ? readFailure->description
                        : path + ": the key \"" + *out.missingKey + "\" of the section [Language] is missing or empty";
    }
    return out;
}

}  // namespace pdc
