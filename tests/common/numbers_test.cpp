#include <gtest/gtest.h>

#include <limits>

#include "common/numbers.h"
#include "common/units.h"

namespace pdc {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(112.5), 112);
    EXPECT_EQ(RoundHalfEven(113.5), 114);
    EXPECT_EQ(RoundHalfEven(-112.5), -112);
    EXPECT_EQ(RoundHalfEven(1293.75), 1294);
    EXPECT_EQ(RoundHalfEven(2.4), 2);
}

TEST(RoundUp, WholeNumbersStayFractionsGoUp) {
    EXPECT_EQ(RoundUp(12.3), 13);
    EXPECT_EQ(RoundUp(13), 13);
    EXPECT_EQ(RoundUp(13.000000001), 14);
    EXPECT_EQ(RoundUp(-0.0), 0);
}

TEST(CheckedConversions, RefuseWhatDoesNotFit) {
    EXPECT_EQ(RoundToInt16(32767.4), 32767);
    EXPECT_FALSE(RoundToInt16(32767.6));
    EXPECT_FALSE(RoundToInt32(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(RoundToInt32(1e12));
    EXPECT_EQ(RoundToInt32(-16.55), -17);
}

TEST(Units, ToInchesDividesByTheConstant) {
    EXPECT_DOUBLE_EQ(ToInches(25, 1), 300);
    EXPECT_DOUBLE_EQ(ToInches(254, 2), 100);
    EXPECT_EQ(ToInches(10, 1), 10 / FeetPerInch);
    EXPECT_EQ(ToInches(7, 0), 7);
    EXPECT_EQ(ToInches(7, 3), 0);
    EXPECT_EQ(MaxOf(1, 2), 2);
    EXPECT_EQ(MaxOf(3, 2), 3);
}

}  // namespace
}  // namespace pdc
