#pragma once

#include <QRect>
#include <QSize>

namespace pdc {

// Where a window that accompanies another goes on the screen, all as frame rectangles: to the
// right of the owner when it fits there whole, else below it, else on the side with the most
// room, shrunk to it but not below minimum. Only when no side holds even the minimum does it
// overlap the owner.
QRect companionPlace(const QRect& owner, const QSize& wanted, const QSize& minimum, const QRect& area);

}  // namespace pdc
