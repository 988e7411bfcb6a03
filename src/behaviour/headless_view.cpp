/*
 * Answers size requests from the design sizes and stores each layout it is given, counting the
 * draws.
 */
#include "behaviour/headless_view.h"

#include "behaviour/design_sizes.h"

namespace pdc {

IsometricInput HeadlessView::isometricSizes() const {
    IsometricInput in = design::isometricControls();
    // Until a layout has been stored the design positions stand; afterwards the controls are where
    // the last one put them.
    if (isometricDraws > 0) {
        in.txtValue = isometric.txtValue;
        in.cmdEnter = isometric.cmdEnter;
        in.lblValue = isometric.lblValue;
    }
    return in;
}

void HeadlessView::showIsometric(const IsometricLayout& layout) {
    isometric = layout;
    ++isometricDraws;
}

SideInput HeadlessView::sideSizes() const { return design::sideControls(); }

void HeadlessView::showSide(const SideLayout& layout) {
    side = layout;
    ++sideDraws;
}

}  // namespace pdc
