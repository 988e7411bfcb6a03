/*
 * Pins the exact text that doubles become and the exact outcomes of reading text back. Tables of
 * cases hold the layout rules of each formatter and the amount of text each reader accepts, and a
 * random round trip then joins both directions, since what the formatters write must read back as
 * the same double. The last test changes state shared by the whole process, the locale and
 * LOCPATH, so it saves both before it looks for a comma locale and puts them back after its
 * checks.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "common/number_text.h"
#include "support/temp_dir.h"

// The bytes every file, JSON document and figure was written with before the number libraries
// came in; each row is where a library's own default differs.
namespace pdc {
namespace {

// The shortest form takes whichever notation has fewer characters, and fixed notation on a tie. So
// 1e-4 is "1e-04" (5 characters against 6 for "0.0001"), while 0.001 stays fixed because "1e-03"
// is just as long.
TEST(NumberText, ShortestAndShortestFixed) {
    struct Case {
        double value;
        const char* shortest;
        const char* fixed;
    };
    for (const Case& c : {
             // Long whole numbers in fixed notation show the exact value of the double instead of
             // padding with zeros: 1e23 is stored slightly low and gives 99999999999999991611392.
             // For 1.2345678901234568e+20 the fixed form has 21 characters and the exponent form
             // 22, so both functions agree.
             Case{1e6, "1e+06", "1000000"},
             Case{1e-5, "1e-05", "0.00001"},
             Case{1e-4, "1e-04", "0.0001"},
             Case{0.001, "0.001", "0.001"},
             Case{100, "100", "100"},
             Case{1.0 / 3, "0.3333333333333333", "0.3333333333333333"},
             Case{-2.5, "-2.5", "-2.5"},
             Case{1e15, "1e+15", "1000000000000000"},
             Case{1.5e16, "1.5e+16", "15000000000000000"},
             Case{1.2345678901234568e+20, "123456789012345683968", "123456789012345683968"},
             Case{1e23, "1e+23", "99999999999999991611392"},
             Case{-0.0, "-0", "-0"},
             Case{0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
         }) {
        EXPECT_EQ(shortestText(c.value), c.shortest) << c.value;
        EXPECT_EQ(shortestFixedText(c.value), c.fixed) << c.value;
    }
    EXPECT_EQ(shortestText(5e-324), "5e-324");
    // The smallest positive double has its only digit in decimal place 324, hence 323 zeros after
    // the point.
    EXPECT_EQ(shortestFixedText(5e-324), "0." + std::string(323, '0') + "5");
    EXPECT_EQ(shortestText(1.7976931348623157e308), "1.7976931348623157e+308");
}

TEST(NumberText, SignificantAndDecimals) {
    EXPECT_EQ(significantText(1e20, 15), "1e+20");
    EXPECT_EQ(significantText(1e-5, 15), "1e-05");
    EXPECT_EQ(significantText(1.2345678901234568e+17, 15), "1.23456789012346e+17");
    // The exponent decides the notation: at 15 digits, a value with exponent 15 or more is written
    // with an exponent. 1e15 crosses that bound, while 999999999999999 on the next line has
    // exponent 14 and stays fixed.
    EXPECT_EQ(significantText(1e15, 15), "1e+15");
    EXPECT_EQ(significantText(999999999999999, 15), "999999999999999");
    EXPECT_EQ(significantText(2.0 / 3, 15), "0.666666666666667");
    EXPECT_EQ(decimalsText(2.5, 0), "2");  // exact value, ties to even
    // 0.125 is exact in binary, so this is a true tie and goes to the even digit 2.
    EXPECT_EQ(decimalsText(0.125, 2), "0.12");
    EXPECT_EQ(decimalsText(1.005, 2), "1.00");  // 1.00499999...
    // The sign survives even when every digit rounds to zero.
    EXPECT_EQ(decimalsText(-0.04, 1), "-0.0");
    EXPECT_EQ(decimalsText(1e21, 1), "1000000000000000000000.0");
    EXPECT_EQ(decimalsText(0.1, 20), "0.10000000000000000555");
    EXPECT_EQ(hexText(0x1f, 4), "001f");
    // Rounding into fixed notation and into an exponent; where decimals' quick exact path for
    // ordinary sizes meets printf's own.
    EXPECT_EQ(significantText(9.999999999999995, 15), "9.99999999999999");
    // Exponent -4 is the lowest that still gets fixed notation; 1e-5 above is already written with
    // an exponent.
    EXPECT_EQ(significantText(0.00012345678901234567, 15), "0.000123456789012346");
    EXPECT_EQ(significantText(9.999999999999999e-05, 15), "0.0001");  // rounds up into fixed notation
    EXPECT_EQ(significantText(999999999999999.5, 15), "1e+15");       // and up into an exponent
    // This is 2^50 - 0.5, an exact tie between ...623 and ...624, so the even neighbour wins.
    EXPECT_EQ(decimalsText(1125899906842623.5, 0), "1125899906842624");
    EXPECT_EQ(decimalsText(2.675, 2), "2.67");
    EXPECT_EQ(decimalsText(0.3, 22), "0.2999999999999999888978");
    // The double nearest 1e-7 lies just below it, so cutting at 22 places would leave a row of
    // nines; correct rounding carries them up to the 1.
    EXPECT_EQ(decimalsText(1e-7, 22), "0.0000001000000000000000");
    EXPECT_EQ(decimalsText(5e-324, 3), "0.000");
}

TEST(NumberText, ReadDecimalKeepsTheOldRefusals) {
    struct Case {
        const char* text;
        DecimalSyntax syntax;
        DecimalOutcome outcome;
        // The number of characters that belong to the number. Text after it is no error here, so a
        // caller that needs the whole text to be a number has to compare this with the text's
        // size.
        std::size_t length;
    };
    const auto G = DecimalSyntax::General, F = DecimalSyntax::Fixed;
    const auto Read = DecimalOutcome::Read, None = DecimalOutcome::NotANumber, Out = DecimalOutcome::OutOfRange;
    // An incomplete or disallowed tail ends the number instead of spoiling it: "1e" and "0x10"
    // both give length 1, and fixed syntax stops "1e5" before the e. An out-of-range number still
    // reports its full length. 2e-324 is out of range because it is less than half the smallest
    // double and would round to zero.
    for (const Case& c : {
             Case{"12.5", G, Read, 4},   Case{"-.5", G, Read, 3},
             Case{"5.", G, Read, 2},     Case{"1e5", G, Read, 3},
             Case{"1e5", F, Read, 1},    Case{"1e", G, Read, 1},
             Case{"0x10", G, Read, 1},   Case{"12abc", G, Read, 2},
             Case{"1e-310", G, Read, 6},  // subnormal, still a value
             Case{"inf", G, None, 0},    Case{"-infinity", G, None, 0},
             Case{"nan", G, None, 0},    Case{"NaN", F, None, 0},
             Case{"+1", G, None, 0},     Case{" 1", G, None, 0},
             Case{".", G, None, 0},      Case{"-", G, None, 0},
             Case{"", G, None, 0},       Case{"1e400", G, Out, 5},
             Case{"-1e400", G, Out, 6},  Case{"1e-400", G, Out, 6},
             Case{"2e-324", G, Out, 6},  Case{"1.7976931348623159e308", G, Out, 22},
         }) {
        const DecimalRead r = readDecimal(c.text, c.syntax);
        EXPECT_EQ(r.outcome, c.outcome) << c.text;
        EXPECT_EQ(r.length, c.length) << c.text;
    }
    EXPECT_EQ(readDecimal("1e-310", DecimalSyntax::General).value, 1e-310);
    // A true zero is not an underflow, however many zeros spell it.
    EXPECT_EQ(readDecimal("0." + std::string(400, '0'), DecimalSyntax::Fixed).outcome, DecimalOutcome::Read);
    EXPECT_EQ(readDecimal("1" + std::string(400, '0'), DecimalSyntax::Fixed).outcome, DecimalOutcome::OutOfRange);
    EXPECT_EQ(readWholeNumber("42"), 42);
    EXPECT_EQ(readWholeNumber("-3"), -3);
    // Unlike readDecimal, the whole text must fit: "1.5" is refused, not read as 1.
    for (const char* bad : {"", "+1", "1.5", " 1", "99999999999"}) EXPECT_FALSE(readWholeNumber(bad)) << bad;
}

// Every finite value reads back from its shortest text and from 17 significant digits; the
// halfway text between two neighbours reads as the even one.
TEST(NumberText, TextsReadBackExactly) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 bits(20270102);
    for (int i = 0; i < 100000; ++i) {
        // Random bit patterns spread over all exponents, which random numbers from a plain range
        // would not. The patterns that are infinities, NaNs or subnormals are skipped below.
        const std::uint64_t pattern = bits();
        double value = 0;
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value) || std::fpclassify(value) == FP_SUBNORMAL) continue;
        ASSERT_EQ(readDecimal(shortestText(value), DecimalSyntax::General).value, value) << shortestText(value);
        ASSERT_EQ(readDecimal(significantText(value, 17), DecimalSyntax::General).value, value);
    }
    // 2^53 + 1 lies halfway between the doubles ...992 and ...994 and goes down to the even one;
    // ...995 goes up to ...996. In the third case a 1 far behind the point lifts the text above
    // the halfway mark, so digits beyond the 17th must still count.
    EXPECT_EQ(readDecimal("9007199254740993", DecimalSyntax::General).value, 9007199254740992.0);
    EXPECT_EQ(readDecimal("9007199254740995", DecimalSyntax::General).value, 9007199254740996.0);
    EXPECT_EQ(readDecimal("9007199254740993.000000000000000000001", DecimalSyntax::General).value, 9007199254740994.0);
}

// A locale whose decimal separator is a comma: the system's, else one built for the test from
// the system's locale sources (a bare machine has only C); null when neither can be had.
const char* commaLocale(const testing::TempDir& dir) {
    // A successful call also switches the process to that locale, so the caller gets it already in
    // force.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name)) return name;
    }
    const std::string build = "localedef -i de_DE -f UTF-8 '" + dir.file("de_DE.UTF-8") + "' > /dev/null 2>&1";
    if (std::system(build.c_str()) != 0) return nullptr;
    // LOCPATH makes setlocale search the test's folder, so that folder has to exist until the
    // locale is loaded.
    setenv("LOCPATH", dir.path().c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8" : nullptr;
}

// The window's toolkit takes the user's locale; a decimal comma there never reaches a number.
TEST(NumberText, TheLocalesDecimalCommaIsNeverUsed) {
    // With null, setlocale only reports the current locale. The result is copied because later
    // setlocale calls may overwrite it.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* path = std::getenv("LOCPATH");
    const std::string pathBefore = path ? path : "";
    const testing::TempDir dir;
    const char* comma = commaLocale(dir);
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma, and localedef could not build one";
    char written[16];
    // Proves that the comma is really in force; without this, the checks below could pass under a
    // plain C locale.
    std::snprintf(written, sizeof written, "%.2f", 1.25);
    EXPECT_STREQ(written, "1,25") << comma << " is no comma locale";
    EXPECT_EQ(decimalsText(1.25, 2), "1.25");
    EXPECT_EQ(significantText(0.5, 3), "0.5");
    EXPECT_EQ(shortestText(1e20), "1e+20");
    EXPECT_EQ(readDecimal("1.5", DecimalSyntax::General).value, 1.5);
    // The comma ends the number, so only the "1" is read.
    EXPECT_EQ(readDecimal("1,5", DecimalSyntax::General).length, 1u);
    std::setlocale(LC_ALL, before.c_str());
    // An unset LOCPATH differs from an empty one, so the pointer is kept to tell which of the two
    // to restore.
    if (path)
        setenv("LOCPATH", pathBefore.c_str(), 1);
    else
        unsetenv("LOCPATH");
}

}  // namespace
}  // namespace pdc
