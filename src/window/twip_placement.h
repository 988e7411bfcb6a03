#pragma once

// The layout's units (twips) turned into pixels, and controls placed by them.

#include <QRect>
#include <QWidget>
#include <cmath>

#include "behaviour/design_sizes.h"
#include "diagrams/control_box.h"

namespace pdc::twip_placement {

using design::pixels;
inline QRect twRect(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}
inline QRect twRect(const ControlBox& b) { return twRect(b.left, b.top, b.width, b.height); }
inline int pixel(float v) { return static_cast<int>(std::nearbyint(v)); }
inline void place(QWidget* w, const ControlBox& box) { w->move(pixel(box.left), pixel(box.top)); }
// Placed and given the layout's width, for a box whose width the layout sets.
inline void placeWide(QWidget* w, const ControlBox& box) {
    place(w, box);
    w->resize(pixel(box.width), w->height());
}

}  // namespace pdc::twip_placement
