/*
 * Supplies the designed control positions, in pixels, that the diagram layouts start from, and
 * fits the aspect preview into its box. The control positions are written in twips and converted
 * on the way out, while aspectPreview stays in twips throughout.
 */
#include "behaviour/design_sizes.h"

#include "common/numbers.h"

namespace pdc::design {

namespace {
// Divides without rounding: 2580 becomes 172 and 555 becomes 37.
ControlBox twips(double left, double top, double width, double height) {
    return {static_cast<float>(left / TwipsPerPixel), static_cast<float>(top / TwipsPerPixel),
            static_cast<float>(width / TwipsPerPixel), static_cast<float>(height / TwipsPerPixel)};
}
}  // namespace

IsometricInput isometricControls() {
    IsometricInput in;
    in.W = View1Width;
    in.H = View1Height;
    in.txtValue = {twips(2580, 2880, 555, 285), twips(2580, 900, 555, 285), twips(3840, 180, 555, 285),
                   twips(5160, 2220, 555, 285)};
    in.cmdEnter = {twips(3120, 2880, 315, 255), twips(3180, 900, 315, 255), twips(4440, 180, 315, 255),
                   twips(5760, 2220, 315, 255)};
    in.lblValue = {twips(2580, 2640, 1380, 195), twips(2580, 660, 1530, 195), twips(3840, 0, 420, 195),
                   twips(5160, 1980, 465, 195)};
    return in;
}

SideInput sideControls() {
    SideInput in;
    in.W = View2Width;
    in.H = View2Height;
    in.txtOffset0 = twips(5400, 840, 495, 285);
    in.txtOffset1 = twips(6240, 840, 495, 285);
    in.imgKara = twips(5820, 720, 480, 480);
    in.lblOffset = twips(5400, 660, 420, 195);
    return in;
}

// At 4 : 3 the height stays 1035 and the width is 1380, centred at left 277.5; at 16 : 9 the width
// would be 1840, so it is held at 1695 and the height becomes 953.
ControlBox aspectPreview(double ratio) {
    // The designed box's own height while the width fits in it, else its width; centred both ways.
    const ControlBox design = AspectBox;
    double width = roundHalfEven(design.height * ratio);
    double height = design.height;
    // A NaN width fails the comparison too and is replaced by the box's own.
    if (!(width <= design.width)) {
        width = design.width;
        height = roundHalfEven(design.width / ratio);
    }
    return {static_cast<float>(design.left + (design.width - width) / 2),
            static_cast<float>(design.top + (design.height - height) / 2), static_cast<float>(width),
            static_cast<float>(height)};
}

}  // namespace pdc::design
