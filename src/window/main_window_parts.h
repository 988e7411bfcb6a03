#pragma once

// What the main window's source files share: the layout's units turned into pixels, and the
// texts more than one of them sets.

#include <QRect>
#include <QWidget>
#include <cmath>

#include "behaviour/design_sizes.h"
#include "diagrams/control_box.h"
#include "language/text_store.h"

namespace pdc::main_window_parts {

using design::pixels;
inline QRect twRect(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}
inline QRect twRect(const ControlBox& b) { return twRect(b.left, b.top, b.width, b.height); }
inline int pixel(float v) { return static_cast<int>(std::nearbyint(v)); }
inline void place(QWidget* w, const ControlBox& box) { w->move(pixel(box.left), pixel(box.top)); }

constexpr OptionalText ExportPdfMenuText{"mnuFileExportPdf", "&Export PDF..."};

}  // namespace pdc::main_window_parts
