#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/text_file.h"
#include "files/shipped_languages.h"
#include "language/ini_reader.h"
#include "language/language_file.h"
#include "language/language_style.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

std::string dataFile(std::string_view code) { return shippedLanguageFile(PDC_DATA_DIR, *shippedLanguageOfCode(code)); }

// The keys of section Language, in file order.
std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    bool inSection = false;
    for (const std::string& line : splitLines(text)) {
        // Each header line switches the section on or off, so keys before [Language] or after the
        // next header are left out.
        if (!line.empty() && line[0] == '[') inSection = line == "[Language]";
        const auto eq = line.find('=');
        if (inSection && eq != std::string::npos) keys.push_back(line.substr(0, eq));
    }
    return keys;
}

std::multiset<std::string> placeholders(const std::string& value) {
    std::multiset<std::string> found;
    // "%1 of %2" gives {%1, %2}. A multiset leaves the order free, which a translation may change,
    // but not the number of each. The search moves on by one character, so "%%1" gives both "%%"
    // and "%1", and a percent sign at the very end gives nothing.
    for (std::size_t at = value.find('%'); at != std::string::npos; at = value.find('%', at + 1)) {
        if (at + 1 < value.size()) found.insert(value.substr(at, 2));
    }
    return found;
}

// Every translation carries every key of the English file, with the same placeholders and line
// breaks only where the language file honours them; it loads, and names itself as the menu does.
TEST(ShippedLanguages, EachFileIsCompleteAndKeepsThePlaceholders) {
    std::string english;
    // A reader hands back a failure or nothing, so false is the good result.
    ASSERT_FALSE(readWholeFile(dataFile("en"), english, MaxLanguageFileBytes));
    const IniSection englishSection(english, "Language");
    const std::set<std::string> breakKeys{"LBL13", "LBL14", "LBL15", "LBL16", "LBL17"};
    for (const ShippedLanguage& language : ShippedLanguages) {
        SCOPED_TRACE(std::string(language.code));
        std::string text;
        ASSERT_FALSE(readWholeFile(dataFile(language.code), text, MaxLanguageFileBytes));
        const IniSection section(text, "Language");
        for (const std::string& key : keysOf(english)) {
            const std::string value = section.value(key);
            EXPECT_FALSE(trimSpaces(value).empty()) << key << " missing";
            EXPECT_EQ(placeholders(value), placeholders(englishSection.value(key))) << key;
            if (!breakKeys.count(key)) {
                EXPECT_EQ(value.find("<BR>"), std::string::npos) << key;
            }
        }
        const LanguageLoad load = loadLanguage(dataFile(language.code));
        ASSERT_FALSE(load.missingKey) << *load.missingKey;
        EXPECT_FALSE(load.fault);
        EXPECT_EQ(load.texts.text(LanguageNameText), language.name);
        EXPECT_EQ(load.texts.uiFontName, "Liberation Sans");
    }
}

// A language file in data/ that the list lacks would be neither shipped nor offered.
TEST(ShippedLanguages, EveryLanguageFileOfTheSourcesIsListed) {
    std::vector<std::string> unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(PDC_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("Language") || !name.ends_with(".ini")) continue;
        const bool listed = std::any_of(ShippedLanguages.begin(), ShippedLanguages.end(),
                                        [&](const ShippedLanguage& l) { return l.file == name; });
        if (!listed) unlisted.push_back(name);
    }
    EXPECT_TRUE(unlisted.empty()) << unlisted.front() << " is not in data/shipped_languages.txt";
}

TEST(ShippedLanguages, OptionalKeysFallBackToEnglish) {
    std::string english;
    ASSERT_FALSE(readWholeFile(dataFile("en"), english, MaxLanguageFileBytes));
    testing::TempDir dir;
    std::string older;
    for (const std::string& line : splitLines(english)) {
        // rfind with position 0 tests for a prefix, so every line that begins with one of the two
        // names is dropped.
        if (line.rfind("LanguageName", 0) != 0 && line.rfind("mnuOptionLanguage", 0) != 0) older += line + "\r\n";
    }
    const LanguageLoad load = loadLanguage(dir.write("Language.ini", older));
    ASSERT_FALSE(load.missingKey);
    EXPECT_EQ(load.texts.text(LanguageNameText), "English");
    // The key is gone from the file, so the text handed in with it must come back.
    EXPECT_EQ(load.texts.text({"mnuOptionLanguage", "&Language"}), "&Language");
}

TEST(LanguageOfLocale, TakesTheLanguagePartOfTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr_CA", "fr"}, {"es", "es"},     {"DE_de", "de"}, {"sr_RS@latin", "sr"},
        {"en_GB.UTF-8", "en"}, {"C", ""},       {"C.UTF-8", ""},  {"POSIX", ""},   {"", ""},
        {"../x", ""},          {"de-AT", "de"}, {"fil-PH", "fil"}};
    for (const auto& [locale, code] : cases) EXPECT_EQ(languageOfLocale(locale), code) << locale;
}

// A browser's languages in its order of preference: the first that is shipped, whole codes only
// ("fil" is no "fi", "esperanto" no "es").
TEST(FirstShippedLanguage, TakesTheFirstOfTheBrowsersLanguagesThatIsShipped) {
    const std::pair<const char*, const char*> cases[] = {
        {"fi-FI,de-DE,en", "de"}, {"en-US,fr", "en"}, {"ES", "es"},
        {"fil-PH,esperanto", ""}, {"", ""},           {",,fr-CA", "fr"}};
    for (const auto& [languages, code] : cases) EXPECT_EQ(firstShippedLanguage(languages), code) << languages;
}

// A number typed into a count (lumens) or a measure in each shipped language: the language's
// thousands' separator groups digits, its decimal separator (and the period) is the decimal point,
// and a lone separator before three digits that another way of writing reads otherwise is refused.
TEST(ShippedLanguages, NumbersAreReadInEachLanguagesWay) {
    constexpr NumberKind Count = NumberKind::Integral, Measure = NumberKind::Decimal;
    constexpr const char* Ambiguous = "?";
    struct Case {
        const char* language;
        const char* typed;
        NumberKind kind;
        const char* read;  // the text the number is read from, or Ambiguous
    };
    const Case cases[] = {
        {"en", "3500", Count, "3500"},
        {"en", "3,500", Count, "3500"},
        {"en", "3,500,000", Measure, "3500000"},
        {"en", "3,500.5", Measure, "3500.5"},
        {"en", "-1,500.5", Measure, "-1500.5"},
        {"en", "1,500", Measure, Ambiguous},
        {"en", "3.500", Count, Ambiguous},
        {"en", "2.413", Measure, "2.413"},
        {"en", "1,5", Measure, "1,5"},    // not a number, as before
        {"en", "3 500", Count, "3 500"},  // English groups with commas only
        {"de", "3.500", Count, "3500"},
        {"de", "3.500", Measure, Ambiguous},
        {"de", "1.500,25", Measure, "1500.25"},
        {"de", "1.234.567", Measure, "1234567"},
        {"de", "2,413", Measure, "2.413"},
        {"de", "1.80", Measure, "1.80"},
        {"de", "3,500", Count, Ambiguous},
        {"de", "3500,0", Count, "3500.0"},
        {"de", "0,500", Count, "0.500"},
        {"de", "3,500.5", Count, "3.500.5"},  // the English way in German: not a number
        {"fr", "3 500", Count, "3500"},
        {"fr", "3\u00a0500", Count, "3500"},
        {"fr", "3\u202f500,5", Measure, "3500.5"},
        {"fr", "1 500", Measure, "1500"},  // a space is never a decimal point
        {"fr", "2,413", Measure, "2.413"},
        {"fr", "3,500", Count, Ambiguous},
        {"fr", "3.500", Count, Ambiguous},
        {"es", "3.500", Count, "3500"},
        {"es", "1.500", Measure, Ambiguous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " \"" + c.typed + "\"");
        const NumberStyle style = numberStyleOf(loadLanguage(dataFile(c.language)).texts);
        const TypedNumber read = style.typedNumber(c.typed, c.kind);
        EXPECT_EQ(read.ambiguous, c.read == std::string(Ambiguous));
        if (!read.ambiguous) {
            EXPECT_EQ(read.text, c.read);
        }
    }
    // Both readings, each in the language's way, for the message.
    const TypedNumber german = numberStyleOf(loadLanguage(dataFile("de")).texts).typedNumber("1.500", Measure);
    EXPECT_EQ(german.asThousands, "1500");
    EXPECT_EQ(german.asDecimal, "1,5");
    EXPECT_EQ(NumberStyle{}.typedNumber("1,500", Measure).asDecimal, "1.5");
    EXPECT_EQ(NumberStyle{}.typedNumber("3.500", Count).asThousands, "3500");
}

}  // namespace
}  // namespace pdc
