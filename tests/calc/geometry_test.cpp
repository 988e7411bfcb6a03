#include <gtest/gtest.h>

#include <cmath>

#include "calc/geometry.h"

namespace pdc {
namespace {

ModelRecord halfSlopeModel() {
    ModelRecord r;
    r.ModelName = "M";
    r.WideMinDiagonal = 40;
    r.WideMaxDiagonal = 300;
    r.TeleMinDiagonal = 40;
    r.TeleMaxDiagonal = 300;
    r.WideSlope = 0.5;
    r.TeleSlope = 0.4;
    r.WideOffsetFactor1 = 0.5;
    r.TeleOffsetFactor1 = 0.25;
    r.TeleOffsetFactor2 = 0.35;
    return r;
}

RangeTexts texts() {
    RangeTexts t;
    t.AboveMaxText = {"max %1 in %2", "max %1 ft (%2 in)", "max %1 cm (%2 in)"};
    t.BelowMinText = {"min %1 in %2", "min %1 ft (%2 in)", "min %1 cm (%2 in)"};
    return t;
}

CalcState stateFor(double ah, double aw) {
    CalcState s;
    s.AspectHeight = ah;
    s.AspectWidth = aw;
    s.AspectRatio = aw / ah;
    return s;
}

TEST(CalcScreenSize, FourThreeDistanceGivesTheLine) {
    CalcState s = stateFor(3, 4);
    const CalcOutcome out = CalcScreenSize(s, halfSlopeModel(), 0, 200, false, texts());
    EXPECT_TRUE(out.inRange);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_DOUBLE_EQ(s.ScreenDiagonal, 100);
    EXPECT_DOUBLE_EQ(s.ScreenHeight, 60);
    EXPECT_DOUBLE_EQ(s.ScreenWidth, 80);
    EXPECT_DOUBLE_EQ(s.Offset1, 30);
    EXPECT_EQ(s.Offset2, 0);
}

TEST(CalcScreenSize, FiveFourKeepsTheFourThreeHeight) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(4, 5);
    ASSERT_TRUE(CalcScreenSize(s, m, 0, 200, false, texts()).inRange);
    EXPECT_DOUBLE_EQ(s.ScreenHeight, 60);
    EXPECT_DOUBLE_EQ(s.ScreenWidth, 75);
    EXPECT_DOUBLE_EQ(s.ScreenDiagonal, 15 * std::sqrt(41.0));
    EXPECT_DOUBLE_EQ(DistanceFromSize(m, s.ScreenDiagonal, 0, 4, 5), 200);

    CalcState w = stateFor(4, 5);
    ASSERT_TRUE(CalcScreenSize(w, m, 2, 75, false, texts()).inRange);
    EXPECT_DOUBLE_EQ(w.ScreenHeight, 60);
    EXPECT_EQ(w.ScreenDiagonal, std::sqrt(75.0 * 75 + 60.0 * 60));
    EXPECT_DOUBLE_EQ(w.ProjectionDistance, 200);
}

TEST(CalcScreenSize, HeightModeAndStoredDiagonalMode) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(3, 4);
    ASSERT_TRUE(CalcScreenSize(s, m, 3, 60, false, texts()).inRange);
    EXPECT_DOUBLE_EQ(s.ScreenWidth, 80);
    EXPECT_DOUBLE_EQ(s.ScreenDiagonal, 100);
    s.ScreenDiagonal = 150;
    s.ZoomMode = 1;
    ASSERT_TRUE(CalcScreenSize(s, m, 9, 0, false, texts()).inRange);
    EXPECT_DOUBLE_EQ(s.ProjectionDistance, 375);
    EXPECT_DOUBLE_EQ(s.Offset1, 90 * 0.25);
    EXPECT_DOUBLE_EQ(s.Offset2, 90 * 0.35);
}

TEST(CalcScreenSize, LimitsAreInclusiveAboveIsRefused) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(3, 4);
    EXPECT_TRUE(CalcScreenSize(s, m, 1, 300, false, texts()).inRange);
    const CalcState before = s;
    const CalcOutcome out = CalcScreenSize(s, m, 1, 301, false, texts());
    EXPECT_FALSE(out.inRange);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "max 300 in %2");  // inches leave "%2" alone
    EXPECT_EQ(s, before);
}

TEST(CalcScreenSize, ClampBringsTheDiagonalToTheLimit) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(3, 4);
    s.ScreenDiagonal = 400;
    const CalcOutcome out = CalcScreenSize(s, m, 9, 0, true, texts());
    EXPECT_FALSE(out.inRange);
    EXPECT_EQ(out.messages.size(), 1u);
    CalcState at300 = stateFor(3, 4);
    CalcScreenSize(at300, m, 1, 300, false, texts());
    EXPECT_EQ(s, at300);
}

TEST(CalcScreenSize, BelowMinimumAndNotANumber) {
    const ModelRecord m = halfSlopeModel();
    CalcState s = stateFor(3, 4);
    s.UnitIndex = 1;
    const CalcOutcome out = CalcScreenSize(s, m, 1, 0, false, texts());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "min 3.33333333333333 ft (40 in)");
    s.UnitIndex = 2;
    EXPECT_EQ(CalcScreenSize(s, m, 1, 301, false, texts()).messages.at(0), "max 762 cm (300 in)");
}

TEST(RangeMessage, TemplateKeepsItsPlaceholders) {
    const std::string templ = "%1 and %1 (%2)";
    EXPECT_EQ(RangeMessage(templ, 300, 1), "25 and 25 (300)");
    EXPECT_EQ(RangeMessage(templ, 40, 2), "101.6 and 101.6 (40)");
    EXPECT_EQ(templ, "%1 and %1 (%2)");
}

TEST(CalcScreenSize, ArithmeticFaultsStoreNothing) {
    ModelRecord zeroSlope = halfSlopeModel();
    zeroSlope.WideSlope = 0;
    zeroSlope.WideIntercept = 1;
    CalcState s = stateFor(3, 4);
    const CalcState before = s;
    CalcOutcome out = CalcScreenSize(s, zeroSlope, 1, 100, false, texts());
    ASSERT_TRUE(out.fault);
    EXPECT_EQ(out.fault->number, 11);
    EXPECT_FALSE(out.inRange);
    EXPECT_EQ(s, before);

    out = CalcScreenSize(s, halfSlopeModel(), 2, 1e308, false, texts());
    ASSERT_TRUE(out.fault);
    EXPECT_EQ(out.fault->number, 6);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(s, before);
}

}  // namespace
}  // namespace pdc
