/*
 * Turns the main window's layout from twips into the boxes that the controls and the two views
 * work with. Boxes for the view geometry keep their fractions of a pixel, while the model list
 * starts from whole pixels; the aspect preview stays in twips.
 */
#include "behaviour/design_sizes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numbers.h"

namespace pdc::design {

namespace {
// A place in twips as the views measure it: pixels, unrounded.
float inPixels(double twips) { return static_cast<float>(twips / TwipsPerPixel); }
ControlBox inPixels(const ControlBox& twips) {
    return {inPixels(twips.left), inPixels(twips.top), inPixels(twips.width), inPixels(twips.height)};
}
template <std::size_t N>
std::array<ControlBox, N> inPixels(const std::array<ControlBox, N>& twips) {
    std::array<ControlBox, N> boxes;
    for (std::size_t i = 0; i < N; ++i) boxes[i] = inPixels(twips[i]);
    return boxes;
}
}  // namespace

ControlBox modelListBox(double labelWidth) {
    const ControlBox list = pixelBox(layout::cboModel);
    const auto start = static_cast<float>(pixels(layout::lblModel.left) + std::ceil(labelWidth) + LabelGap);
    // With the label at 10 and 95.2 wide, and the list at 100 and 150 wide, the start is 10 + 96 +
    // 3 = 109 and the width 141, so the right edge stays at 250. A label reaching past that edge
    // leaves a width of 0.
    if (!(start > list.left)) return list;
    const float right = list.left + list.width;
    return {start, list.top, std::max(0.0F, right - start), list.height};
}

IsometricInput isometricControls() {
    IsometricInput in;
    in.W = View1Width;
    in.H = View1Height;
    in.txtValue = inPixels(layout::txtValue);
    in.cmdEnter = inPixels(layout::cmdEnter);
    in.lblValue = inPixels(layout::lblValue);
    return in;
}

SideInput sideControls() {
    SideInput in;
    in.W = View2Width;
    in.H = View2Height;
    in.txtOffset0 = inPixels(layout::txtOffset[0]);
    in.txtOffset1 = inPixels(layout::txtOffset[1]);
    in.imgKara = inPixels(layout::imgKara);
    in.lblOffset = inPixels(layout::lblOffset);
    return in;
}

ControlBox aspectPreview(double ratio) {
    // The designed box's own height while the width fits in it, else its width; centred both ways.
    const ControlBox design = AspectBox;
    double width = roundHalfEven(design.height * ratio);
    double height = design.height;
    // In a box of 1200 by 900 twips, 16 : 9 asks for a width of 1600, so the width becomes 1200
    // and the height 675, with 112.5 left above and below.
    if (!(width <= design.width)) {
        width = design.width;
        height = roundHalfEven(design.width / ratio);
    }
    return {static_cast<float>(design.left + (design.width - width) / 2),
            static_cast<float>(design.top + (design.height - height) / 2), static_cast<float>(width),
            static_cast<float>(height)};
}

}  // namespace pdc::design
