#pragma once

#include "behaviour/main_layout.h"
#include "common/numbers.h"
#include "diagrams/isometric_geometry.h"
#include "diagrams/side_geometry.h"

namespace pdc::design {

// Sizes of the window's layout at 96 dots per inch (twips / 15).
inline constexpr int TwipsPerPixel = 15;
// A layout length in twips as whole pixels, the way the widgets are placed: halves to even, as
// every rounding of the program.
inline int pixels(double twips) { return static_cast<int>(roundHalfEven(twips / TwipsPerPixel)); }
inline constexpr int ClientWidth = static_cast<int>(layout::ClientWidth) / TwipsPerPixel;
inline constexpr int ClientHeight = static_cast<int>(layout::ClientHeight) / TwipsPerPixel;

// The aspect preview's box in its frame, in twips, before an aspect is chosen.
inline constexpr ControlBox AspectBox = layout::lblAspectBox;

// Outer sizes of the two views, border included.
inline constexpr double View1Width = layout::picDraw1.width / TwipsPerPixel;
inline constexpr double View1Height = layout::picDraw1.height / TwipsPerPixel;
inline constexpr double View2Width = layout::picDraw2.width / TwipsPerPixel;
inline constexpr double View2Height = layout::picDraw2.height / TwipsPerPixel;

// A box in twips as the widgets place it: whole pixels, each side rounded as pixels() does.
inline ControlBox pixelBox(const ControlBox& twips) {
    return {static_cast<float>(pixels(twips.left)), static_cast<float>(pixels(twips.top)),
            static_cast<float>(pixels(twips.width)), static_cast<float>(pixels(twips.height))};
}

// The aspect preview shaped for a ratio inside the designed box.
ControlBox aspectPreview(double ratio);

// A character a decimal adds to a value or offset box (the point, a digit), in pixels: the boxes
// widen by it so that no digit is cut.
inline constexpr int DecimalCharacterWidth = 7;

// The model list beside its label, in pixels: where the label's caption (its width in pixels) is
// wider than the layout leaves it room for, as a translation's can be, the list starts
// LabelGap after it and keeps its right edge; otherwise it stands where the layout has it.
inline constexpr int LabelGap = 3;
ControlBox modelListBox(double labelWidth);

IsometricInput isometricControls();
SideInput sideControls();

}  // namespace pdc::design
