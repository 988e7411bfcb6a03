/*
 * Checks how calcScreenSize turns a distance into a screen when the panel and the screen have
 * different ratios. model() gives a projector with one WIDE line and a chosen panel, stateFor()
 * gives a calculation for a chosen screen ratio, and the tests read what calcScreenSize leaves in
 * that state. The expected numbers rest on one rule: the line gives the diagonal of a 4 : 3 image,
 * and a screen wider than the panel takes the panel's full width, its offset growing by half the
 * height left over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/geometry.h"
#include "calc/result_display.h"

namespace pdc {
namespace {

// The line is diagonal = 0.5 x distance + 2. The limits 10 and 1000 are far apart so that the
// distances 200 and 173 stay in range unless a test narrows them.
ModelRecord model(AspectTerms panel) {
    ModelRecord r;
    r.modelName = "M";
    r.wideMinDiagonal = 10;
    r.wideMaxDiagonal = 1000;
    r.wideSlope = 0.5;
    r.wideIntercept = 2;
    r.wideOffsetFactor1 = 0.5;
    r.panel = panel;
    return r;
}

CalcState stateFor(AspectTerms t) {
    CalcState s;
    s.aspect = t;
    return s;
}

constexpr AspectTerms FourThree{4, 3}, FiveFour{5, 4}, Hd{16, 9}, Wide{16, 10}, Scope{2.35, 1};

// At 200 inches the line gives a 4 : 3 image of diagonal 102: 81.6 wide, 61.2 high.
TEST(WidePanel, EveryRatioOnEveryPanelRoundTripsAndUsesAsMuchOfThePanelAsItCan) {
    const double d43 = 0.5 * 200 + 2, h43 = d43 / 5 * 3;
    for (const AspectTerms p : {FourThree, Hd, Wide}) {
        for (const AspectTerms r : {FourThree, FiveFour, Hd, Wide, Scope}) {
            SCOPED_TRACE(aspectText(p, ":") + " panel, " + aspectText(r, ":") + " screen");
            const ModelRecord m = model(p);
            CalcState s = stateFor(r);
            ASSERT_TRUE(calcScreenSize(s, m, CalcMode::Distance, 200, false, {}).inRange);
            EXPECT_NEAR(distanceFromSize(m, s.screenDiagonal, ZoomEnd::Wide, r), 200, 1e-9);
            EXPECT_NEAR(s.screenWidth / s.screenHeight, r.ratio(), 1e-12);
            const bool wider = r.ratio() > p.ratio();
            EXPECT_EQ(PanelFit(p, r).fillsWidth(), wider);
            if (wider) {
                // The panel's full width; its image stays 4 : 3-high, the picture is centred in it.
                EXPECT_NEAR(s.screenWidth, p.ratio() * h43, 1e-9);
                // On the 16 : 9 panel a 2.35 : 1 screen is 108.8 wide and 46.3 high, so the offset
                // is 30.6 + (61.2 - 46.3) / 2, about 38.05.
                EXPECT_NEAR(s.offset1, h43 * 0.5 + (h43 - s.screenHeight) / 2, 1e-9);
            } else {
                EXPECT_NEAR(s.screenHeight, h43, 1e-9);
                EXPECT_DOUBLE_EQ(s.offset1, s.screenHeight * 0.5);
            }
            EXPECT_EQ(s.offset2, 0);  // no second coefficient, no second offset
        }
    }
}

TEST(WidePanel, FourThreeAndFiveFourAreTheSameArithmeticWhateverThePanel) {
    for (const AspectTerms r : {FourThree, FiveFour}) {
        CalcState plain = stateFor(r), wide = stateFor(r);
        calcScreenSize(plain, model(FourThree), CalcMode::Distance, 173, false, {});
        calcScreenSize(wide, model(Scope), CalcMode::Distance, 173, false, {});
        // Neither ratio is wider than 4 : 3, so both panels limit the height. The whole states are
        // compared exactly, which also catches a difference in the last bit.
        EXPECT_EQ(plain, wide);
        EXPECT_EQ(formatResults(plain, model(FourThree)).offsets, formatResults(wide, model(Scope)).offsets);
    }
}

TEST(WidePanel, LetterboxOnAFourThreePanelKeepsTheWidthAndShiftsBothOffsets) {
    ModelRecord m = model(FourThree);
    m.wideOffsetFactor2 = 0.1;
    CalcState s = stateFor(Hd);
    ASSERT_TRUE(calcScreenSize(s, m, CalcMode::Distance, 200, false, {}).inRange);
    EXPECT_NEAR(s.screenWidth, 81.6, 1e-9);
    EXPECT_NEAR(s.screenHeight, 45.9, 1e-9);
    // The picture's edge lies (61.2 - 45.9) / 2 = 7.65 further from the lens axis.
    EXPECT_NEAR(s.offset1, 30.6 + 7.65, 1e-9);
    EXPECT_NEAR(s.offset2, 6.12 + 7.65, 1e-9);
    // Shown as computed, with the display rounding; not from the rounded height.
    EXPECT_EQ(formatResults(s, m).offsets, (std::array<std::string, 2>{"38.3", "13.8"}));
}

TEST(WidePanel, RangeCheckUsesTheScreensOwnDiagonal) {
    ModelRecord m = model(FourThree);
    // The limit lies between the screen's 93.6 inches and the 4 : 3 image's 102, so checking the
    // wrong diagonal would fail.
    m.wideMaxDiagonal = 95;
    CalcState s = stateFor(Hd);
    RangeTexts t;
    t.aboveMaxText[0] = "max %1";
    // A 102-inch 4 : 3 image letterboxed to 16 : 9 is 93.6 inches across: in range.
    EXPECT_TRUE(calcScreenSize(s, m, CalcMode::Distance, 200, false, t).inRange);
    EXPECT_NEAR(s.screenDiagonal, std::hypot(81.6, 45.9), 1e-9);
    const CalcOutcome above = calcScreenSize(s, m, CalcMode::Diagonal, 96, false, t);
    EXPECT_FALSE(above.inRange);
    EXPECT_EQ(above.messages, std::vector<std::string>{"max 95"});
}

}  // namespace
}  // namespace pdc
