#include "window/companion_place.h"

#include <algorithm>
#include <array>
#include <optional>

namespace pdc {

namespace {
// The part of the screen on one side of the owner, and where a window in it goes.
struct Side {
    QRect strip;
    bool horizontal;  // right or left of the owner: the window lines up with its top
};

QRect placeIn(const Side& side, const QRect& owner, const QSize& size, bool nearEnd) {
    const QRect& s = side.strip;
    const int w = std::min(size.width(), s.width());
    const int h = std::min(size.height(), s.height());
    if (side.horizontal) {
        const int x = nearEnd ? s.left() : s.right() - w + 1;
        return {x, std::clamp(owner.top(), s.top(), s.bottom() - h + 1), w, h};
    }
    const int y = nearEnd ? s.top() : s.bottom() - h + 1;
    return {std::clamp(owner.left(), s.left(), s.right() - w + 1), y, w, h};
}

long areaOf(const QRect& r) { return static_cast<long>(r.width()) * r.height(); }
}  // namespace

QRect companionPlace(const QRect& owner, const QSize& wanted, const QSize& minimum, const QRect& area) {
    // Right, below, left, above: the first two are the preferred places, in that order.
    const std::array<Side, 4> sides{
        Side{QRect(QPoint(owner.right() + 1, area.top()), area.bottomRight()), true},
        Side{QRect(QPoint(area.left(), owner.bottom() + 1), area.bottomRight()), false},
        Side{QRect(area.topLeft(), QPoint(owner.left() - 1, area.bottom())), true},
        Side{QRect(area.topLeft(), QPoint(area.right(), owner.top() - 1)), false},
    };
    const std::array<bool, 4> nearEnd{true, true, false, false};  // the strip's end next to the owner
    for (std::size_t i = 0; i < 2; ++i) {
        const QRect r = placeIn(sides[i], owner, wanted, nearEnd[i]);
        if (r.size() == wanted) return r;
    }
    std::optional<QRect> best;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (sides[i].strip.isEmpty()) continue;
        const QRect r = placeIn(sides[i], owner, wanted, nearEnd[i]);
        if (r.width() < minimum.width() || r.height() < minimum.height()) continue;
        if (!best || areaOf(r) > areaOf(*best)) best = r;
    }
    if (best) return *best;
    // No side holds it: the minimum size, on the screen, on the side with the most room.
    std::size_t roomiest = 0;
    for (std::size_t i = 1; i < sides.size(); ++i)
        if (areaOf(sides[i].strip) > areaOf(sides[roomiest].strip)) roomiest = i;
    const QSize size = wanted.boundedTo(area.size()).expandedTo(minimum).boundedTo(area.size());
    QRect r = placeIn(Side{area, sides[roomiest].horizontal}, owner, size, true);
    const QRect strip = sides[roomiest].strip;
    // Against the owner's edge on that side, then kept on the screen.
    if (roomiest == 0) r.moveLeft(strip.left());
    if (roomiest == 1) r.moveTop(strip.top());
    if (roomiest == 2) r.moveRight(strip.right());
    if (roomiest == 3) r.moveBottom(strip.bottom());
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    return r;
}

}  // namespace pdc
