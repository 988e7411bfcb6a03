#include "window/companion_place.h"

#include <algorithm>
#include <array>

namespace pdc {

namespace {
// The part of the screen on one side of the owner, and where a window in it goes.
struct Side {
    QRect strip;
    bool horizontal;  // right or left of the owner: the window lines up with its top
    bool nearEnd;     // the window goes to the strip's start (right, below) or its end (left, above)
};

QRect placeIn(const Side& side, const QRect& owner, const QSize& size) {
    const QRect& s = side.strip;
    const int w = std::min(size.width(), s.width());
    const int h = std::min(size.height(), s.height());
    if (side.horizontal) {
        const int x = side.nearEnd ? s.left() : s.right() - w + 1;
        return {x, std::clamp(owner.top(), s.top(), s.bottom() - h + 1), w, h};
    }
    const int y = side.nearEnd ? s.top() : s.bottom() - h + 1;
    return {std::clamp(owner.left(), s.left(), s.right() - w + 1), y, w, h};
}

long areaOf(const QRect& r) { return static_cast<long>(r.width()) * r.height(); }
}  // namespace

QRect companionPlace(const QRect& owner, const QSize& wanted, const QSize& minimum, const QRect& area) {
    const QSize size = wanted.boundedTo(area.size());
    // Right, below, left, above: the order of preference.
    const std::array<Side, 4> sides{
        Side{QRect(QPoint(owner.right() + 1, area.top()), area.bottomRight()), true, true},
        Side{QRect(QPoint(area.left(), owner.bottom() + 1), area.bottomRight()), false, true},
        Side{QRect(area.topLeft(), QPoint(owner.left() - 1, area.bottom())), true, false},
        Side{QRect(area.topLeft(), QPoint(area.right(), owner.top() - 1)), false, false},
    };
    for (const Side& side : sides) {
        if (side.strip.isEmpty()) continue;
        const QRect r = placeIn(side, owner, size);
        if (r.size() == size) return r;
    }
    // Every column rather than every row: a side that holds the whole width, fewer rows.
    for (const Side& side : sides) {
        if (side.strip.isEmpty()) continue;
        const QRect r = placeIn(side, owner, size);
        if (r.width() == size.width() && r.height() >= minimum.height()) return r;
    }
    // No side holds it: over the owner, against its edge on the roomiest side, on the screen.
    std::size_t roomiest = 0;
    for (std::size_t i = 1; i < sides.size(); ++i)
        if (areaOf(sides[i].strip) > areaOf(sides[roomiest].strip)) roomiest = i;
    QRect r = placeIn(Side{area, sides[roomiest].horizontal, true}, owner, size);
    const QRect strip = sides[roomiest].strip;
    if (roomiest == 0) r.moveLeft(strip.left());
    if (roomiest == 1) r.moveTop(strip.top());
    if (roomiest == 2) r.moveRight(strip.right());
    if (roomiest == 3) r.moveBottom(strip.bottom());
    return keptOnScreen(r, area);
}

QRect keptOnScreen(QRect frame, const QRect& area) {
    frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

}  // namespace pdc
