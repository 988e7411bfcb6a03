/*
 * Checks the lens heights, ceiling drops and head clearances that mountFigures works out from a
 * calculated screen, a projector record and a room. The helpers build a 60-inch-high screen, a
 * record with one or two offsets and a furnished room; the tables then vary the position, the
 * offsets and the room's limits. Lengths are in inches and heights count from the floor.
 */
#include <gtest/gtest.h>

#include "calc/mounting.h"

namespace pdc {
namespace {

// A 100-inch 4 : 3 screen (60 inches high) at the distance and offsets the model gives it.
CalcState screenAt(double distance, double offset1, double offset2, ScreenPosition position) {
    CalcState s;
    s.aspect = {4, 3};
    s.screenHeight = 60;
    s.screenWidth = 80;
    s.screenDiagonal = 100;
    s.projectionDistance = distance;
    s.offset1 = offset1;
    s.offset2 = offset2;
    s.screenPosition = position;
    return s;
}

// A nonzero second factor marks the model as having two offsets. The offsets themselves come from
// the CalcState: the fixed cases expect 30 inches, although 0.1 of a 60-inch screen would be 6.
ModelRecord lensShift(bool twoOffsets) {
    ModelRecord r;
    r.wideSlope = 1;
    r.wideOffsetFactor1 = 0.1;
    r.wideOffsetFactor2 = twoOffsets ? 0.45 : 0;
    return r;
}

RoomSettings room() {
    RoomSettings r;
    r.screenBottom = 36;
    r.ceiling = 132;
    r.headHeight = 47.24;
    r.nearestSeat = 60;
    r.farthestSeat = 200;
    return r;
}

// A fixed-offset model (LX-200 at WIDE: offset 30 at 119.405) and a lens shift model (BF-7 at
// TELE: offsets 6 and 27 at 160.64) in a room 132 inches high, the screen 36 inches up.
TEST(Mounting, LensHeightsDropsAndClearancesInBothPositions) {
    struct Case {
        const char* what;
        CalcState state;
        bool twoOffsets;
        HeightRange lens, drop;
        double nearestClearance;
    };
    // At the top the offset counts up from the screen's upper edge, 36 + 60 + 30 = 126; at the
    // bottom it counts down from the lower edge, 36 - 30 = 6. Clearance follows the line from the
    // lowest lens height to the screen's bottom: 36 + (102 - 36) * 60 / 160.64 - 47.24 = 13.411.
    const Case cases[] = {
        {"fixed, top", screenAt(119.405, 30, 0, ScreenPosition::Top), false, {126, 126}, {6, 6}, 33.984},
        {"fixed, bottom", screenAt(119.405, 30, 0, ScreenPosition::Bottom), false, {6, 6}, {126, 126}, -26.315},
        {"shift, top", screenAt(160.64, 6, 27, ScreenPosition::Top), true, {102, 123}, {9, 30}, 13.411},
        {"shift, bottom", screenAt(160.64, 6, 27, ScreenPosition::Bottom), true, {9, 30}, {102, 123}, -21.325},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto m = mountFigures(c.state, lensShift(c.twoOffsets), room());
        ASSERT_TRUE(m);
        EXPECT_DOUBLE_EQ(m->lensHeight.low, c.lens.low);
        EXPECT_DOUBLE_EQ(m->lensHeight.high, c.lens.high);
        ASSERT_TRUE(m->ceilingDrop);
        EXPECT_DOUBLE_EQ(m->ceilingDrop->low, c.drop.low);
        EXPECT_DOUBLE_EQ(m->ceilingDrop->high, c.drop.high);
        ASSERT_TRUE(m->nearest.inches);
        EXPECT_NEAR(*m->nearest.inches, c.nearestClearance, 5e-4);
        // The farthest seat, at 200 inches, lies beyond both throws, so it gets a flag instead of
        // a number. A negative clearance at the nearest seat is not a mounting fault.
        EXPECT_FALSE(m->farthest.inches);
        EXPECT_TRUE(m->farthest.behindProjector);
        EXPECT_TRUE(m->fits());
    }
}

TEST(Mounting, WhatDoesntFitAndWhatIsntKnown) {
    const CalcState top = screenAt(119.405, 30, 0, ScreenPosition::Top);
    const ModelRecord fixed = lensShift(false);
    struct Case {
        const char* what;
        CalcState state;
        double screenBottom, ceiling;
        MountFault fault;
    };
    // The offset of -70 puts the lens at 80 + 60 - 70 = 70, below the ceiling, so the screen's top
    // at 140 is the one fault. A lens exactly at ceiling height still fits.
    const Case cases[] = {
        {"the lens above the ceiling", top, 36, 120, MountFault::LensAboveCeiling},
        {"the lens below the floor", screenAt(119.405, 40, 0, ScreenPosition::Bottom), 36, 132,
         MountFault::LensBelowFloor},
        {"the screen's top above the ceiling", screenAt(119.405, -70, 0, ScreenPosition::Top), 80, 132,
         MountFault::ScreenAboveCeiling},
        {"the lens at the ceiling", top, 36, 126, MountFault::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomSettings r = room();
        r.screenBottom = c.screenBottom;
        r.ceiling = c.ceiling;
        EXPECT_EQ(mountFigures(c.state, fixed, r)->fault, c.fault);
    }
    // No ceiling: no drop, only the floor checked; no seats, no clearance; no screen, nothing.
    RoomSettings open;
    open.screenBottom = 36;
    const auto m = mountFigures(top, fixed, open);
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->ceilingDrop);
    EXPECT_FALSE(m->nearest.inches || m->nearest.behindProjector);
    EXPECT_TRUE(m->fits());
    EXPECT_FALSE(mountFigures(top, fixed, RoomSettings{}));
    // The head's height is 1.3 m unless given.
    open.nearestSeat = 60;
    EXPECT_NEAR(*mountFigures(top, fixed, open)->nearest.inches, 36 + 90 * 60 / 119.405 - 130 / 2.54, 1e-9);
}

}  // namespace
}  // namespace pdc
