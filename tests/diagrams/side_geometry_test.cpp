/*
 * Feeds layoutSide() one fixed 453 by 113 design drawing and compares the places it returns with a
 * table of expected pixels. designInput() builds the input, and each Row holds only what changes
 * with screen position and offset, while the shared coordinates are written into the test body. A
 * second test checks that hiding the second offset box moves nothing.
 */
#include <gtest/gtest.h>

#include "diagrams/side_geometry.h"

namespace pdc {
namespace {

SideInput designInput(int position, bool hasOffset) {
    SideInput in;
    in.W = 453;
    in.H = 113;
    in.screenPosition = static_cast<ScreenPosition>(position);
    in.hasOffset = hasOffset;
    in.txtOffset0 = {0, 0, 33, 19};
    in.txtOffset1 = {0, 0, 33, 19};
    in.imgKara = {0, 0, 32, 32};
    in.lblOffset = {0, 0, 28, 13};
    return in;
}

// Without an offset, E1 or E2 and B fall back onto A: at position 0 E1 and B go from 20 to 27, at
// position 1 E2 and B go from 93 to 86.
struct Row {
    int position;
    bool offset;
    int A, E1, E2, B;
    float boxTop, karaTop, labelTop;
    int pictureTop;
};

TEST(LayoutSide, DesignTable) {
    for (const Row r :
         {Row{0, true, 27, 20, 93, 20, 22, 15.5f, 9, 10}, Row{0, false, 27, 27, 93, 27, 22, 15.5f, 9, 10},
          Row{1, true, 86, 20, 93, 93, 88, 81.5f, 75, 76}, Row{1, false, 86, 20, 86, 86, 81, 74.5f, 68, 76}}) {
        const SideLayout l = layoutSide(designInput(r.position, r.offset));
        SCOPED_TRACE(::testing::Message() << "position " << r.position << " offset " << r.offset);
        EXPECT_EQ(l.X, 340);
        EXPECT_EQ(l.YB, 108);
        EXPECT_EQ(l.YF, 93);
        EXPECT_EQ(l.A, r.A);
        EXPECT_EQ(l.E1, r.E1);
        EXPECT_EQ(l.E2, r.E2);
        EXPECT_EQ(l.B, r.B);
        EXPECT_EQ(l.txtOffset0.top, r.boxTop);
        EXPECT_EQ(l.txtOffset1.top, r.boxTop);
        // The icon is centred on the boxes: 22 + (19 - 32) / 2 = 15.5, hence the float columns.
        // The label ends where the box begins: 22 - 13 = 9.
        EXPECT_EQ(l.imgKara.top, r.karaTop);
        EXPECT_EQ(l.lblOffset.top, r.labelTop);
        EXPECT_EQ(l.txtOffset1.left, 415);
        EXPECT_EQ(l.imgKara.left, 388);
        EXPECT_EQ(l.txtOffset0.left, 360);
        EXPECT_EQ(l.lblOffset.left, 360);
        EXPECT_EQ(l.projectorTopLeft, (PixelPoint{8, r.pictureTop}));
        EXPECT_EQ(l.upsideDown, r.position == 0);
    }
}

TEST(LayoutSide, SecondOffsetOnlyWithTwoValuesAndPlacesUnchanged) {
    SideInput in = designInput(1, true);
    in.twoOffsets = true;
    const SideLayout two = layoutSide(in);
    in.twoOffsets = false;
    const SideLayout one = layoutSide(in);
    EXPECT_TRUE(two.secondOffsetVisible);
    EXPECT_FALSE(one.secondOffsetVisible);
    EXPECT_EQ(one.txtOffset0.left, two.txtOffset0.left);
    EXPECT_EQ(one.txtOffset0.top, two.txtOffset0.top);
}

}  // namespace
}  // namespace pdc
