/*
 * Checks calcScreenSize and rangeMessage against a hand-made model whose figures can be worked out
 * by hand. The calcScreenSize tests build a CalcState with stateFor, pass it in with a mode and a
 * value, and read the sizes, distance and offsets back from that same state. The returned
 * CalcOutcome tells whether the size was in range, which messages go with it and whether the
 * arithmetic failed. Because the state is both input and output, tests that expect nothing to be
 * stored copy it first and compare the whole state afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/geometry.h"

namespace pdc {
namespace {

// With no intercept set, both lines are plain proportions: diagonal = 0.5 x distance at WIDE and
// 0.4 x distance at TELE. wideOffsetFactor2 is left unset, so offset2 is 0 at WIDE.
ModelRecord halfSlopeModel() {
    ModelRecord r;
    r.modelName = "M";
    r.wideMinDiagonal = 40;
    r.wideMaxDiagonal = 300;
    r.teleMinDiagonal = 40;
    r.teleMaxDiagonal = 300;
    r.wideSlope = 0.5;
    r.teleSlope = 0.4;
    r.wideOffsetFactor1 = 0.5;
    r.teleOffsetFactor1 = 0.25;
    r.teleOffsetFactor2 = 0.35;
    return r;
}

// The three texts stand in the order inches, feet, centimeters. "%1" takes the limit in the
// display unit and "%2" the same limit in inches.
RangeTexts texts() {
    RangeTexts t;
    t.aboveMaxText = {"max %1 in %2", "max %1 ft (%2 in)", "max %1 cm (%2 in)"};
    t.belowMinText = {"min %1 in %2", "min %1 ft (%2 in)", "min %1 cm (%2 in)"};
    return t;
}

// The height comes first here but the aspect stores the width first: stateFor(3, 4) is a 4 : 3
// screen.
CalcState stateFor(double ah, double aw) {
    CalcState s;
    s.aspect = {aw, ah};
    return s;
}

TEST(CalcScreenSize, FourThreeDistanceGivesTheLine) {
    CalcState s = stateFor(3, 4);
    const CalcOutcome out = calcScreenSize(s, halfSlopeModel(), CalcMode::Distance, 200, false, texts());
    EXPECT_TRUE(out.inRange);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_DOUBLE_EQ(s.screenDiagonal, 100);
    EXPECT_DOUBLE_EQ(s.screenHeight, 60);
    EXPECT_DOUBLE_EQ(s.screenWidth, 80);
    EXPECT_DOUBLE_EQ(s.offset1, 30);
    EXPECT_EQ(s.offset2, 0);
}

// The distance fixes the height, not the diagonal: at 200 the height stays 60 and the width
// becomes 60 x 5 / 4 = 75, so the diagonal is about 96.05 instead of 100. The way back must know
// the aspect too, as 96.05 / 0.5 would give 192.1 and not 200.
TEST(CalcScreenSize, FiveFourKeepsTheFourThreeHeight) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(4, 5);
    ASSERT_TRUE(calcScreenSize(s, m, CalcMode::Distance, 200, false, texts()).inRange);
    EXPECT_DOUBLE_EQ(s.screenHeight, 60);
    EXPECT_DOUBLE_EQ(s.screenWidth, 75);
    EXPECT_DOUBLE_EQ(s.screenDiagonal, 15 * std::sqrt(41.0));
    EXPECT_DOUBLE_EQ(distanceFromSize(m, s.screenDiagonal, ZoomEnd::Wide, {5, 4}), 200);

    CalcState w = stateFor(4, 5);
    ASSERT_TRUE(calcScreenSize(w, m, CalcMode::Width, 75, false, texts()).inRange);
    EXPECT_DOUBLE_EQ(w.screenHeight, 60);
    EXPECT_EQ(w.screenDiagonal, std::sqrt(75.0 * 75 + 60.0 * 60));
    EXPECT_DOUBLE_EQ(w.projectionDistance, 200);
}

TEST(CalcScreenSize, HeightModeAndStoredDiagonalMode) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(3, 4);
    ASSERT_TRUE(calcScreenSize(s, m, CalcMode::Height, 60, false, texts()).inRange);
    EXPECT_DOUBLE_EQ(s.screenWidth, 80);
    EXPECT_DOUBLE_EQ(s.screenDiagonal, 100);
    // StoredDiagonal takes its size from the state, so the 0 passed below is not used as a size.
    // At TELE, 150 / 0.4 = 375, and the height of 90 scales both offsets.
    s.screenDiagonal = 150;
    s.zoomMode = ZoomEnd::Tele;
    ASSERT_TRUE(calcScreenSize(s, m, CalcMode::StoredDiagonal, 0, false, texts()).inRange);
    EXPECT_DOUBLE_EQ(s.projectionDistance, 375);
    EXPECT_DOUBLE_EQ(s.offset1, 90 * 0.25);
    EXPECT_DOUBLE_EQ(s.offset2, 90 * 0.35);
}

TEST(CalcScreenSize, LimitsAreInclusiveAboveIsRefused) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(3, 4);
    EXPECT_TRUE(calcScreenSize(s, m, CalcMode::Diagonal, 300, false, texts()).inRange);
    const CalcState before = s;
    const CalcOutcome out = calcScreenSize(s, m, CalcMode::Diagonal, 301, false, texts());
    EXPECT_FALSE(out.inRange);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "max 300 in %2");  // inches leave "%2" alone
    EXPECT_EQ(s, before);
}

TEST(CalcScreenSize, ClampBringsTheDiagonalToTheLimit) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(3, 4);
    // With the clamp argument true, 400 is cut to 300 and the results are stored, yet the outcome
    // still reports out of range with its message.
    s.screenDiagonal = 400;
    const CalcOutcome out = calcScreenSize(s, m, CalcMode::StoredDiagonal, 0, true, texts());
    EXPECT_FALSE(out.inRange);
    EXPECT_EQ(out.messages.size(), 1u);
    CalcState at300 = stateFor(3, 4);
    calcScreenSize(at300, m, CalcMode::Diagonal, 300, false, texts());
    EXPECT_EQ(s, at300);
}

TEST(CalcScreenSize, BelowMinimumAndNotANumber) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(3, 4);
    s.unitIndex = Unit::Feet;
    const CalcOutcome out = calcScreenSize(s, m, CalcMode::Diagonal, 0, false, texts());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "min 3.33333333333333 ft (40 in)");
    // The value stays in inches whatever the unit index: 301 cm would be about 118.5 in and within
    // the limits. Only the message is converted, 300 x 2.54 = 762.
    s.unitIndex = Unit::Centimeters;
    EXPECT_EQ(calcScreenSize(s, m, CalcMode::Diagonal, 301, false, texts()).messages.at(0), "max 762 cm (300 in)");
}

TEST(RangeMessage, FillsEveryPlaceholder) {
    const std::string templ = "%1 and %1 (%2)";
    EXPECT_EQ(rangeMessage(templ, 300, Unit::Feet), "25 and 25 (300)");
    EXPECT_EQ(rangeMessage(templ, 40, Unit::Centimeters), "101.6 and 101.6 (40)");
}

TEST(CalcScreenSize, ArithmeticFaultsStoreNothing) {
    ModelRecord zeroSlope = halfSlopeModel();
    // The distance is (diagonal - intercept) / slope, so a slope of 0 has no answer. That is
    // reported as a fault, not as a range message, and the state stays as it was.
    zeroSlope.wideSlope = 0;
    zeroSlope.wideIntercept = 1;
    CalcState s = stateFor(3, 4);
    const CalcState before = s;
    CalcOutcome out = calcScreenSize(s, zeroSlope, CalcMode::Diagonal, 100, false, texts());
    ASSERT_TRUE(out.fault);
    EXPECT_EQ(out.fault->number, 11);
    EXPECT_FALSE(out.inRange);
    EXPECT_EQ(s, before);

    // Within a model's range but too large to show: the display limit refuses it.
    ModelRecord huge = halfSlopeModel();
    huge.wideMaxDiagonal = 1e306;
    out = calcScreenSize(s, huge, CalcMode::Diagonal, 1e301, false, texts());
    ASSERT_TRUE(out.fault);
    EXPECT_EQ(out.fault->number, 6);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(s, before);
}

TEST(CalcScreenSize, TheRangeCheckComesBeforeTheDisplayLimit) {
    for (const auto& [mode, value] :
         {std::pair{CalcMode::Diagonal, 1e301}, {CalcMode::Width, 1e308}, {CalcMode::Distance, 1e305}}) {
        SCOPED_TRACE(value);
        CalcState s = stateFor(3, 4);
        const CalcState before = s;
        const CalcOutcome out = calcScreenSize(s, halfSlopeModel(), mode, value, false, texts());
        EXPECT_FALSE(out.fault);
        ASSERT_EQ(out.messages.size(), 1u);
        // rfind with position 0 matches only at the start of the text, so this checks the prefix.
        EXPECT_EQ(out.messages[0].rfind("max ", 0), 0u) << out.messages[0];
        EXPECT_EQ(s, before);
    }
}

}  // namespace
}  // namespace pdc
