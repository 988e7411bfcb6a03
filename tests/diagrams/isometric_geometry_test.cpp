#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "diagrams/isometric_geometry.h"

namespace pdc {
namespace {

// The layout's design sizes with a 100-pixel diagonal caption.
IsometricInput designInput(double width, double height, double distance, double maxDistance) {
    IsometricInput in;
    in.W = 453;
    in.H = 241;
    in.screenWidth = width;
    in.screenHeight = height;
    in.projectionDistance = distance;
    in.maxDistance = maxDistance;
    for (auto& b : in.txtValue) b = {0, 0, 37, 19};
    for (auto& b : in.cmdEnter) b = {0, 0, 21, 17};
    for (auto& b : in.lblValue) b = {0, 0, 60, 13};
    in.lblValue[1].width = 100;
    return in;
}

TEST(LayoutIsometric, DesignFrame) {
    const IsometricLayout l = layoutIsometric(designInput(80, 60, 120, 300));
    EXPECT_EQ(l.F, (PixelPoint{113, 193}));
    EXPECT_EQ(l.M, (PixelPoint{344, 89}));
    EXPECT_DOUBLE_EQ(l.L, std::sqrt(64177.0));
}

TEST(LayoutIsometric, WorkedExampleThatFitsAtOnce) {
    const IsometricLayout l = layoutIsometric(designInput(80, 60, 120, 300));
    EXPECT_EQ(l.retries, 0);
    EXPECT_EQ(l.maxDistance, 300);
    EXPECT_EQ(l.TL, (PixelPoint{315, 47}));
    EXPECT_EQ(l.TR, (PixelPoint{373, 81}));
    EXPECT_EQ(l.BR, (PixelPoint{373, 131}));
    EXPECT_EQ(l.BL, (PixelPoint{315, 97}));
    EXPECT_EQ(l.P, (PixelPoint{256, 140}));
    EXPECT_EQ(l.txtValue[3].left, 388);
    EXPECT_EQ(l.txtValue[3].top, 96.5f);
    EXPECT_EQ(l.txtValue[2].left, 325.5f);
    EXPECT_EQ(l.txtValue[2].top, 24);
    EXPECT_EQ(l.txtValue[0].left, 286);
    EXPECT_EQ(l.txtValue[0].top, 217);
    EXPECT_EQ(l.txtValue[1].left, 185);
    EXPECT_EQ(l.txtValue[1].top, 47);
    // Buttons right of their boxes, captions right above them.
    EXPECT_EQ(l.cmdEnter[3].left, 388 + 37 + 2);
    EXPECT_EQ(l.cmdEnter[3].top, 96.5f + 1);
    EXPECT_EQ(l.lblValue[1].top, 47 - 13);
    EXPECT_EQ(l.lblValue[1].left, 185);
    EXPECT_EQ(l.projectorTopLeft, (PixelPoint{256 - 57, 140 - 9}));
}

TEST(LayoutIsometric, WorkedExampleThatNeedsOneRetry) {
    const IsometricLayout l = layoutIsometric(designInput(200, 150, 300, 300));
    EXPECT_EQ(l.retries, 1);
    EXPECT_DOUBLE_EQ(l.maxDistance, 375);
    EXPECT_EQ(l.TL, (PixelPoint{285, 5}));
    EXPECT_EQ(l.TR, (PixelPoint{403, 72}));
    EXPECT_EQ(l.BR, (PixelPoint{403, 173}));
    EXPECT_EQ(l.BL, (PixelPoint{285, 106}));
    EXPECT_EQ(l.P, (PixelPoint{168, 190}));
}

TEST(LayoutIsometric, EdgeCases) {
    // A projector at MaxDistance lands on (125, 216).
    EXPECT_EQ(layoutIsometric(designInput(80, 60, 300, 300)).P, (PixelPoint{125, 216}));
    // Distance 0 puts the lens on the screen centre; a zero screen collapses onto it and fits.
    EXPECT_EQ(layoutIsometric(designInput(80, 60, 0, 300)).P, (PixelPoint{344, 89}));
    const IsometricLayout zero = layoutIsometric(designInput(0, 0, 100, 300));
    EXPECT_EQ(zero.retries, 0);
    EXPECT_EQ(zero.TL, zero.M);
    EXPECT_EQ(zero.BR, zero.M);
    // Distance box follows the lens only while it is right of the far point.
    EXPECT_EQ(layoutIsometric(designInput(80, 60, 300, 300)).txtValue[0].left, 125 + 30);
    EXPECT_EQ(layoutIsometric(designInput(80, 60, 400, 300)).txtValue[0].left, 143);
}

TEST(LayoutIsometric, TopLeftOnTheBorderDoesNotFit) {
    // ScreenHeight chosen so that TL.y rounds to exactly 0 at MaxDistance 300.
    const double s = 300 / std::sqrt(64177.0);
    const IsometricLayout l = layoutIsometric(designInput(0, 2 * 89 * s, 100, 300));
    EXPECT_EQ(l.retries, 1);
    EXPECT_DOUBLE_EQ(l.maxDistance, 375);
    EXPECT_GT(l.TL.y, 0);
}

TEST(LayoutIsometric, BoxClamps) {
    IsometricInput in = designInput(80, 60, 120, 300);
    in.lblValue[1].width = 400;  // a very wide caption pushes the diagonal box to the border
    EXPECT_EQ(layoutIsometric(in).txtValue[1].left, 5);
    // A screen top close to the border keeps the diagonal box below its caption.
    in = designInput(200, 150, 300, 300);
    EXPECT_EQ(layoutIsometric(in).txtValue[1].top, 13 + 5);
}

TEST(LayoutIsometric, BadScaleReferenceStillDraws) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double maxDistance : {0.0, -300.0, nan, std::numeric_limits<double>::infinity()}) {
        const IsometricLayout l = layoutIsometric(designInput(80, 60, 120, maxDistance));
        EXPECT_GT(l.maxDistance, 0) << maxDistance;
        EXPECT_TRUE(std::isfinite(l.maxDistance)) << maxDistance;
        EXPECT_GT(l.TL.y, 0) << maxDistance;
    }
    // Found by fuzzing: a negative screen height "fits" with corners a billion pixels apart,
    // whose difference overflowed the box placement.
    const IsometricLayout far = layoutIsometric(designInput(10, -3e9, 100, 300));
    EXPECT_GT(far.retries, 0);
    EXPECT_LE(std::abs(far.BR.y - far.TR.y), 1 << 21);
    // A huge screen shrinks until it fits, without leaving the 32-bit range.
    const IsometricLayout huge = layoutIsometric(designInput(1e300, 1e300, 1e300, 300));
    EXPECT_GT(huge.TL.y, 0);
    EXPECT_TRUE(std::isfinite(huge.maxDistance));
}

}  // namespace
}  // namespace pdc
