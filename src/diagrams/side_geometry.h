#pragma once

#include "common/modes.h"
#include "diagrams/isometric_geometry.h"

namespace pdc {

// The side view's projector picture, in pixels.
inline constexpr int SideProjectorWidth = 71, SideProjectorHeight = 29;

struct SideInput {
    double W = 0;
    double H = 0;
    ScreenPosition screenPosition = ScreenPosition::Bottom;
    bool hasOffset = true;    // false when both offsets are exactly 0
    bool twoOffsets = false;  // OffsetCount of the zoom end is 2
    ControlBox txtOffset0, txtOffset1, imgKara, lblOffset;
    float projectorWidth = SideProjectorWidth;
};

struct SideLayout {
    // X the screen line (from 5 down to YB), A the lens axis, E1 and E2 where the beam's edges meet
    // the screen, B the tick at the edge the offset is measured to, YF the lowest place of the
    // beam's lower edge.
    std::int32_t X = 0, YB = 0, YF = 0, A = 0, E1 = 0, E2 = 0, B = 0;
    ControlBox txtOffset0, txtOffset1, imgKara, lblOffset;
    bool secondOffsetVisible = false;
    bool upsideDown = false;  // which side picture
    PixelPoint projectorTopLeft;
};

inline constexpr int SideLensX = 80;
inline constexpr int SideTickLength = 15;  // the offset ticks, right of the screen line

SideLayout layoutSide(const SideInput& in);

}  // namespace pdc
