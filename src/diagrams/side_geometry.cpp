/*
 * Computes the side view's pixel layout from the view's size, the screen position and the offset
 * setting. The vertical positions come first, because the controls hang from the lower of A and B.
 * The controls are then placed from right to left, each using the position of the one before, so
 * the order of these assignments matters.
 */
#include "diagrams/side_geometry.h"

#include <algorithm>

#include "common/numbers.h"

namespace pdc {

namespace {
constexpr int TopLensY = 27;
constexpr int UpperEdgeWithOffset = 20;
constexpr int UprightLensFromTop = 10;
constexpr int InvertedLensFromTop = 17;

// A value that can't be rounded to 32 bits becomes 0.
std::int32_t px(double v) { return roundToInt32(v).value_or(0); }
}  // namespace

SideLayout layoutSide(const SideInput& in) {
    SideLayout out;
    out.secondOffsetVisible = in.twoOffsets;
    out.X = px(in.W - (in.txtOffset1.width + in.txtOffset0.width + in.imgKara.width + 15));
    out.YB = px(in.H - 5);
    out.YF = px(in.H - 20);
    const bool top = in.screenPosition == ScreenPosition::Top;
    // With H = 300, YF is 280 and A is 273 unless the screen is at the top.
    out.A = top ? TopLensY : out.YF - 20 + 13;
    if (top) {
        out.E1 = in.hasOffset ? UpperEdgeWithOffset : TopLensY;
        out.E2 = out.YF;
        out.B = out.E1;
    } else {
        out.E1 = UpperEdgeWithOffset;
        // With an offset and H = 300, E2 and B are 280, 7 pixels below A; without one they
        // coincide with A.
        out.E2 = in.hasOffset ? out.YF : out.A;
        out.B = out.E2;
    }

    out.txtOffset0 = in.txtOffset0;
    out.txtOffset1 = in.txtOffset1;
    out.imgKara = in.imgKara;
    out.lblOffset = in.lblOffset;
    // Pixel y grows downward, so the larger value is the lower position.
    const float T = static_cast<float>(std::max(out.A, out.B));
    const float W = static_cast<float>(in.W);
    // With boxes of equal height the heights cancel out, and the top is T - 5.
    out.txtOffset1.top = T - out.txtOffset1.height + out.txtOffset0.height - 5;
    out.txtOffset1.left = W - out.txtOffset0.width - 5;
    out.imgKara.top = (out.txtOffset1.height - out.imgKara.height) / 2 + out.txtOffset1.top;
    out.imgKara.left = out.txtOffset1.left - out.imgKara.width + 5;
    out.txtOffset0.top = out.txtOffset1.top;
    out.txtOffset0.left = out.imgKara.left - out.txtOffset0.width + 5;
    out.lblOffset.top = out.txtOffset0.top - out.lblOffset.height;
    out.lblOffset.left = out.txtOffset0.left;

    out.upsideDown = top;
    const std::int32_t left = px(SideLensX - in.projectorWidth - 1);
    out.projectorTopLeft = {left, top ? out.A - InvertedLensFromTop : out.A - UprightLensFromTop};
    return out;
}

}  // namespace pdc
