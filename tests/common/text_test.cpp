/*
 * Pins the exact results of the text helpers with small tables of input and expected output:
 * replacing, lenient number reading, number formatting, escaping, trimming, wrapping and CSV
 * quoting. The helpers are called as plain functions and the tests share no state, so they can run
 * in any order. Table loops put the input or the expected text into the failure message, which
 * tells the failing row from its neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/text.h"

namespace pdc {
namespace {

TEST(ReplaceText, ReplacesEveryOccurrenceAndSkipsInsertedText) {
    EXPECT_EQ(replaceText("a%1b%1", "%1", "X"), "aXbX");
    EXPECT_EQ(replaceText("%1", "%1", "%1%1"), "%1%1");  // the replacement is not searched again
    EXPECT_EQ(replaceText("<br><BR>", "<BR>", "\r\n"), "<br>\r\n");
    EXPECT_EQ(replaceText("none", "%2", "x"), "none");
}

struct NumberCase {
    const char* text;
    double value;
};

class ParseLeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseLeadingNumberTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(parseLeadingNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// Blanks are skipped even between digits, so "4 0" is 40, and reading stops at the first character
// that can't continue the number: "1,5" gives 1, and "2e" gives 2 because no exponent digits
// follow. Text without a number gives 0, not an error.
INSTANTIATE_TEST_SUITE_P(Fields, ParseLeadingNumberTest,
                         ::testing::Values(NumberCase{"40", 40}, NumberCase{"  40", 40}, NumberCase{"40  ", 40},
                                           NumberCase{"4 0", 40}, NumberCase{"4\t0\n", 40}, NumberCase{"40abc", 40},
                                           NumberCase{"abc", 0}, NumberCase{"", 0}, NumberCase{"1.5E2", 150},
                                           NumberCase{"1.5e+2x", 150}, NumberCase{"-2.5", -2.5}, NumberCase{"+3", 3},
                                           NumberCase{".5", 0.5}, NumberCase{"5.", 5}, NumberCase{"1,5", 1},
                                           NumberCase{"2e", 2}, NumberCase{"-", 0}, NumberCase{".", 0},
                                           NumberCase{"1e-400", 0}));

// Out of range by its magnitude, whatever the exponent's sign: too large is an infinity, too
// small is 0.
TEST(ParseLeadingNumber, OutOfRangeByMagnitude) {
    const std::string zeros330(330, '0'), zeros400(400, '0');
    // The exponent's sign alone doesn't decide: 1 with 400 zeros and e-10 is 1e390, above the
    // largest double, while 0.000001e-320 is 1e-326, below the smallest.
    for (const auto& [text, infinite] : std::initializer_list<std::pair<std::string, bool>>{
             {"1e400", true},
             {"-1e400", true},
             {"1" + zeros400 + "e-10", true},
             {"0." + zeros330 + "1", false},
             {"0." + zeros330 + "1e-10", false},
             {"0.000001e-320", false},
             {"1e-99999999999999999999", false},
             {"1e99999999999999999999", true},
             {"0." + zeros400.substr(0, 100) + "1e500", true},
         }) {
        // Long inputs are cut to their first 12 and last 8 characters, so hundreds of zeros don't
        // fill the message.
        SCOPED_TRACE(text.size() < 24 ? text : text.substr(0, 12) + "..." + text.substr(text.size() - 8));
        const double v = parseLeadingNumber(text);
        EXPECT_EQ(std::isinf(v), infinite) << v;
        if (!infinite) {
            EXPECT_EQ(v, 0.0);
        }
    }
    // isinf accepts both signs, so the sign is checked separately.
    EXPECT_LT(parseLeadingNumber("-1e400"), 0);
    // 1 with 300 zeros is 1e300, and e-10 brings it to 1e290: many digits alone don't put a number
    // out of range.
    EXPECT_EQ(parseLeadingNumber("1" + zeros400.substr(0, 300) + "e-10"), 1e290);
}

TEST(FormatGeneral, FifteenSignificantDigitsNoTrailingZeros) {
    // Rounding to 15 digits hides the error of the rounded factor, so the product prints as a
    // plain 25.
    EXPECT_EQ(formatGeneral(300 * 0.08333333333333333), "25");
    EXPECT_EQ(formatGeneral(300 * 2.54), "762");
    EXPECT_EQ(formatGeneral(40 * 0.08333333333333333), "3.33333333333333");
    EXPECT_EQ(formatGeneral(40 * 2.54), "101.6");
    EXPECT_EQ(formatGeneral(1e20), "1E+20");
    EXPECT_EQ(formatGeneral(0.5), "0.5");
    EXPECT_EQ(formatGeneral(-0.0), "0");
}

TEST(FormatPlain, TheGeneralDigitsWithoutAnExponent) {
    const std::pair<double, std::string> cases[] = {
        {25, "25"},
        {40 * 0.08333333333333333, "3.33333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {-1.5e-7, "-0.00000015"},
        {1e20, "100000000000000000000"},
        {1.23456789012345e17, "123456789012345000"},
        {1e15, "1000000000000000"},
        {9.99999999999997e-311, "0." + std::string(310, '0') + "999999999999997"},
        {-0.0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatPlain(value), text) << text;
}

TEST(EscapeControls, ATerminalShowsThemAndLineEndsStay) {
    // The length 12 is given because the text holds a NUL, at which a plain literal would end.
    EXPECT_EQ(escapeControls(std::string("a\x1b[31mb\0c\td\x7f", 12)), "a\\x1b[31mb\\x00c\\x09d\\x7f");
    // A CR counts as a line end only before LF; alone it is escaped.
    EXPECT_EQ(escapeControls("one\r\ntwo\nthree\rfour"), "one\r\ntwo\nthree\\x0dfour");
    // The bytes c2 9b are U+009B, a control character in UTF-8, and are escaped as one code point;
    // U+00A0 lies just past that range and stays.
    EXPECT_EQ(escapeControls("csi \xc2\x9b, no-break\xc2\xa0space, \xc3\xa9"),
              "csi \\u009b, no-break\xc2\xa0space, \xc3\xa9");
    EXPECT_TRUE(hasControlCharacter("a\x1b"));
    EXPECT_TRUE(hasControlCharacter("a\xc2\x85"));
    EXPECT_FALSE(hasControlCharacter("Lumora LX-200 \xc3\xa9\xc2\xa0"));
}

TEST(FormatFixed, NeverShowsMinusZero) {
    EXPECT_EQ(formatFixed(-0.0, 0), "0");
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(formatFixed(30, 1), "30.0");
    EXPECT_EQ(formatFixed(-3, 0), "-3");
    EXPECT_EQ(formatFixed(1240, 0), "1240");
}

TEST(Trim, SpacesOnlyOrSpacesAndTabs) {
    EXPECT_EQ(trimSpaces("  a b \t "), "a b \t");
    EXPECT_EQ(trimBlanks(" \ta b\t "), "a b");
    EXPECT_EQ(trimSpaces("   "), "");
}

// Lines broken at spaces only, counted in characters, not bytes; a word longer than a line stands
// alone, no-break spaces and the text's own line breaks hold.
TEST(WrappedText, BreaksAtSpacesWithinTheWidth) {
    // The fourth row has 11 characters but 15 bytes in UTF-8, so counting bytes would break it.
    const struct {
        const char* text;
        std::size_t width;
        const char* wrapped;
    } cases[] = {
        {"one two three", 7, "one two\nthree"},
        {"a extraordinary b", 5, "a\nextraordinary\nb"},
        {"ab cd\nef gh ij", 5, "ab cd\nef gh\nij"},
        {"gr\u00f6\u00dfe gr\u00f6\u00dfe", 11, "gr\u00f6\u00dfe gr\u00f6\u00dfe"},
        {"x 15\u00a0:\u00a01", 6, "x\n15\u00a0:\u00a01"},
        {"short", 72, "short"},
    };
    for (const auto& c : cases) EXPECT_EQ(wrappedText(c.text, c.width), c.wrapped) << c.text;
}

// A spreadsheet runs a field that starts like a formula; numbers, negative ones too, stay numbers.
TEST(CsvField, QuotesAndDefusesFormulas) {
    // An apostrophe goes before a leading =, +, -, @, tab or CR unless the whole field is a
    // number: -12.5 stays as it is, -2+3 and a lone - don't. Where the field is quoted too, the
    // apostrophe stands inside the quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"Model A", "Model A"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+cmd", "'+cmd"},
        {"-2+3", "'-2+3"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"-12.5", "-12.5"},
        {"+3", "+3"},
        {"-1E+20", "-1E+20"},
        {"-", "'-"},
        {"", ""},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
}

}  // namespace
}  // namespace pdc
