/*
 * Checks loadLanguage against variants of the shipped Language.ini. The tests take the shipped
 * text, swap or drop single keys with withKey, and mostly pass the result to loadText, which
 * writes it to a temporary folder and loads it. A LanguageLoad is read in three parts: missingKey
 * names the key that ended the load, fault holds a number and a description, and texts holds the
 * values read. Tests that look at texts mostly assert the first two are unset beforehand.
 */
#include <gtest/gtest.h>

#include "language/language_file.h"
#include "language/language_keys.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

std::string shipped() { return testing::readFile(testing::shippedFile("Language.ini")); }

// The text with one key's line replaced (or removed when value is null).
std::string withKey(std::string text, const std::string& key, const char* value) {
    // The line break in front and the "=" behind pin the whole key: "LBL1" matches neither
    // "LBL13=" nor the tail of a longer key. It also means the text needs CRLF line ends and a
    // line before the key.
    const std::size_t at = text.find("\r\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    // Starting at + 2 steps over the break that begins the match; from at itself, the search would
    // find that same break and replace nothing.
    const std::size_t end = text.find("\r\n", at + 2);
    // The line goes together with the break before it and leaves the one after it, so its
    // neighbours stay separate lines.
    text.replace(at, end - at, value ? "\r\n" + key + "=" + value : std::string());
    return text;
}
std::string withKey(const std::string& key, const char* value) { return withKey(shipped(), key, value); }

LanguageLoad loadText(const std::string& text) {
    testing::TempDir dir;
    return loadLanguage(dir.write("Language.ini", text));
}

TEST(LoadLanguage, ShippedFileHasEveryKey) {
    const LanguageLoad l = loadText(shipped());
    ASSERT_FALSE(l.missingKey) << *l.missingKey;
    EXPECT_EQ(l.texts.baseCaption, "Projection Distance Calculator");
    EXPECT_EQ(l.texts.uiFontSize, 8);
    EXPECT_EQ(l.texts.menu(MenuText::File), "&File");
    EXPECT_EQ(l.texts.print(PrintText::CancelButton), "Cancel");
    EXPECT_NE(l.texts.range.aboveMaxText[1].find("%2"), std::string::npos);
    EXPECT_NE(l.texts.noModelsText.find("%1"), std::string::npos);
}

TEST(LoadLanguage, FirstBlankKeyInKeyOrderEndsTheLoad) {
    // An empty text ends at the first key asked for. Blanks alone count as no value, a single "."
    // is enough, and an absent file reports the same key as an empty one.
    EXPECT_EQ(loadText("").missingKey, "Caption");
    EXPECT_EQ(loadText(withKey("LBL21", nullptr)).missingKey, "LBL21");
    EXPECT_EQ(loadText(withKey("msg3", "   ")).missingKey, "msg3");
    EXPECT_FALSE(loadText(withKey("LBL4", ".")).missingKey);
    testing::TempDir dir;
    EXPECT_EQ(loadLanguage(dir.file("Language.ini")).missingKey, "Caption");
}

TEST(LoadLanguage, LineBreaksOnlyInTheFiveCaptionKeys) {
    std::string text = withKey("LBL13", "Projection<BR>Distance");
    text = withKey(text, "LBL17", "<BR><BR>");
    text = withKey(text, "LBL1", "Mo<BR>del");
    text = withKey(text, "LBL14", "a<br>b");
    // LBL13 and LBL17 turn each <BR> into a CRLF. LBL14 honours breaks too, but not in lower case,
    // and LBL1 keeps even the upper-case tag as text.
    const LanguageLoad l = loadText(text);
    ASSERT_FALSE(l.missingKey);
    EXPECT_EQ(l.texts.caption(Caption::Distance), "Projection\r\nDistance");
    EXPECT_EQ(l.texts.caption(Caption::Diagonal), "a<br>b");
    EXPECT_EQ(l.texts.caption(Caption::Offset), "\r\n\r\n");
    EXPECT_EQ(l.texts.caption(Caption::Model), "Mo<BR>del");
}

// Ties go to the even neighbour, so 9.5 gives 10 but 8.5 gives 8. Text after the number is
// ignored, and text without a number gives 0 with no fault.
TEST(LoadLanguage, FontSizeRoundsHalfToEven) {
    for (const auto& [value, size] : std::initializer_list<std::pair<const char*, int>>{
             {"9", 9}, {"9.5", 10}, {"8.5", 8}, {"10pt", 10}, {"abc", 0}}) {
        const LanguageLoad l = loadText(withKey("FontSize", value));
        ASSERT_FALSE(l.missingKey) << value;
        ASSERT_FALSE(l.fault) << value;
        EXPECT_EQ(l.texts.uiFontSize, size) << value;
    }
    const LanguageLoad huge = loadText(withKey("FontSize", "40000"));
    ASSERT_TRUE(huge.fault);
    EXPECT_EQ(huge.fault->number, 6);
    // Converted right after it is read, so its error comes before a missing key after it.
    const LanguageLoad first = loadText(withKey(withKey("FontSize", "40000"), "msg1", nullptr));
    EXPECT_FALSE(first.missingKey);
    ASSERT_TRUE(first.fault);
    EXPECT_EQ(first.fault->number, 6);
    // FontName is missed before the size is converted, so here the missing key wins over the size
    // that is too large.
    EXPECT_EQ(loadText(withKey(withKey("FontSize", "40000"), "FontName", nullptr)).missingKey, "FontName");
}

TEST(LoadLanguage, FilesRefusedUnreadAreReportedNotMissing) {
    testing::TempDir dir;
    // No fault maps to 0, so a load that wrongly succeeds fails the comparison instead of
    // dereferencing an empty value.
    const auto fault = [](const LanguageLoad& l) { return l.fault ? l.fault->number : 0; };
    // The padding alone is as long as the limit, so with the shipped text before it the file is
    // too big whatever the limit is.
    EXPECT_EQ(fault(loadLanguage(dir.write("big.ini", shipped() + std::string(MaxLanguageFileBytes, ';')))), 7);
    EXPECT_EQ(fault(loadLanguage(dir.path())), 75);
    EXPECT_EQ(fault(loadLanguage("/dev/zero")), 75);
    const LanguageLoad big = loadLanguage(dir.file("big.ini"));
    EXPECT_NE(big.fault->description.find("1 MiB"), std::string::npos) << big.fault->description;
    EXPECT_NE(big.fault->description.find(dir.file("big.ini")), std::string::npos);
}

TEST(LoadLanguage, QuotedValuesLoseTheirQuotes) {
    EXPECT_EQ(loadText(withKey("Caption", "\"  Quoted  \"")).texts.baseCaption, "  Quoted  ");
}

// Keys of later features are optional: an older file, or a blank key, gets the English text.
TEST(LoadLanguage, OptionalTextsFallBackToEnglish) {
    constexpr OptionalText untitled{"PrintUntitled", "Untitled"};
    struct Case {
        const char* value;  // null: the key is missing
        const char* shown;
    };
    for (const Case& c : {Case{nullptr, "Untitled"}, Case{"  ", "Untitled"}, Case{"Ohne Titel", "Ohne Titel"}}) {
        // Taking the key out first leaves the appended line as its only one. Appending relies on
        // the shipped text ending with a line break, in the section that is read.
        std::string text = withKey("PrintUntitled", nullptr);
        if (c.value) text += std::string("PrintUntitled=") + c.value + "\r\n";
        const LanguageLoad l = loadText(text);
        ASSERT_FALSE(l.missingKey);
        EXPECT_EQ(l.texts.text(untitled), c.shown) << (c.value ? c.value : "missing");
    }
}

}  // namespace
}  // namespace pdc
