/*
 * Checks rounding to whole numbers, conversions that give no value when the result doesn't fit,
 * and lengths converted to inches. Results are compared exactly except where a unit division may
 * differ in the last bits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/numbers.h"
#include "common/units.h"

namespace pdc {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(112.5), 112);
    EXPECT_EQ(roundHalfEven(113.5), 114);
    EXPECT_EQ(roundHalfEven(-112.5), -112);
    EXPECT_EQ(roundHalfEven(1293.75), 1294);
    EXPECT_EQ(roundHalfEven(2.4), 2);
}

TEST(RoundUp, WholeNumbersStayFractionsGoUp) {
    EXPECT_EQ(roundUp(12.3), 13);
    EXPECT_EQ(roundUp(13), 13);
    EXPECT_EQ(roundUp(13.000000001), 14);
    EXPECT_EQ(roundUp(-0.0), 0);
}

TEST(CheckedConversions, RefuseWhatDoesNotFit) {
    EXPECT_EQ(roundToInt16(32767.4), 32767);
    // The range applies to the rounded value: 32767.4 becomes 32767 and fits, 32767.6 becomes
    // 32768 and doesn't.
    EXPECT_FALSE(roundToInt16(32767.6));
    EXPECT_FALSE(roundToInt32(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(roundToInt32(1e12));
    EXPECT_EQ(roundToInt32(-16.55), -17);
}

TEST(Units, ToInchesDividesByTheConstant) {
    EXPECT_DOUBLE_EQ(toInches(25, Unit::Feet), 300);
    EXPECT_DOUBLE_EQ(toInches(254, Unit::Centimeters), 100);
    EXPECT_EQ(toInches(10, Unit::Feet), 10 / FeetPerInch);
    EXPECT_EQ(toInches(7, Unit::Inches), 7);
    // A unit value that matches no known unit gives 0.
    EXPECT_EQ(toInches(7, static_cast<Unit>(3)), 0);
    EXPECT_EQ(maxOf(1, 2), 2);
    EXPECT_EQ(maxOf(3, 2), 3);
}

}  // namespace
}  // namespace pdc
