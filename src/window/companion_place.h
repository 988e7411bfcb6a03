#pragma once

#include <QRect>
#include <QSize>

namespace pdc {

// Where a window that accompanies another goes on the screen, all as frame rectangles. It keeps
// its wanted size as far as the screen holds it: beside the owner where a side has room for it
// (right, below, left, above, in that order), else on a side that holds its whole width and at
// least the minimum height, else over the owner, always on the screen.
// The frame moved as little as it takes to lie on the screen; one larger than the screen at its
// top left corner.
QRect keptOnScreen(QRect frame, const QRect& area);

QRect companionPlace(const QRect& owner, const QSize& wanted, const QSize& minimum, const QRect& area);

}  // namespace pdc
