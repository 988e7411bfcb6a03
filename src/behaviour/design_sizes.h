#pragma once

#include "common/numbers.h"
#include "diagrams/isometric_geometry.h"
#include "diagrams/side_geometry.h"

namespace pdc::design {

// Sizes of the window's layout at 96 dots per inch (twips / 15).
inline constexpr int TwipsPerPixel = 15;
// A layout length in twips as whole pixels, the way the widgets are placed: halves to even, as
// every rounding of the program.
inline int pixels(double twips) { return static_cast<int>(roundHalfEven(twips / TwipsPerPixel)); }
inline constexpr int ClientWidth = 594;
inline constexpr int ClientHeight = 389;

// The aspect preview's box in its frame, in twips, before an aspect is chosen.
inline constexpr ControlBox AspectBox{120, 240, 1695, 1035};

// Outer sizes of the two views, border included.
inline constexpr double View1Width = 453, View1Height = 241;
inline constexpr double View2Width = 453, View2Height = 113;

// The aspect preview shaped for a ratio inside the designed box.
ControlBox aspectPreview(double ratio);

// A character a decimal adds to a value or offset box (the point, a digit), in pixels: the boxes
// widen by it so that no digit is cut.
inline constexpr int DecimalCharacterWidth = 7;

IsometricInput isometricControls();
SideInput sideControls();

}  // namespace pdc::design
