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

INSTANTIATE_TEST_SUITE_P(Fields, ParseLeadingNumberTest,
                         ::testing::Values(NumberCase{"40", 40}, NumberCase{"  40", 40}, NumberCase{"40  ", 40},
                                           NumberCase{"4 0", 40}, NumberCase{"4\t0\n", 40}, NumberCase{"40abc", 40},
                                           NumberCase{"abc", 0}, NumberCase{"", 0}, NumberCase{"1.5E2", 150},
                                           NumberCase{"1.5e+2x", 150}, NumberCase{"-2.5", -2.5}, NumberCase{"+3", 3},
                                           NumberCase{".5", 0.5}, NumberCase{"5.", 5}, NumberCase{"1,5", 1},
                                           NumberCase{"2e", 2}, NumberCase{"-", 0}, NumberCase{".", 0},
                                           NumberCase{"1e-400", 0}));

TEST(ParseLeadingNumber, TooLargeIsInfinite) {
    EXPECT_TRUE(std::isinf(parseLeadingNumber("1e400")));
    EXPECT_LT(parseLeadingNumber("-1e400"), 0);
}

TEST(FormatGeneral, FifteenSignificantDigitsNoTrailingZeros) {
    EXPECT_EQ(formatGeneral(300 * 0.08333333333333333), "25");
    EXPECT_EQ(formatGeneral(300 * 2.54), "762");
    EXPECT_EQ(formatGeneral(40 * 0.08333333333333333), "3.33333333333333");
    EXPECT_EQ(formatGeneral(40 * 2.54), "101.6");
    EXPECT_EQ(formatGeneral(1e20), "1E+20");
    EXPECT_EQ(formatGeneral(0.5), "0.5");
    EXPECT_EQ(formatGeneral(-0.0), "0");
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

}  // namespace
}  // namespace pdc
