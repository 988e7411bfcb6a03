/*
 * Paints a group box's border as a dark rectangle and a light copy one pixel down and right, then
 * the caption over a gap in the top line.
 */
#include "window/frame.h"

#include <QPainter>
#include <QStyle>

namespace pdc {

namespace {
constexpr int CaptionLeft = 8;  // the caption's gap in the top line starts here
constexpr int CaptionPadding = 2;
}  // namespace

int Frame::topLineY() const { return fontMetrics().height() / 2; }

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int top = topLineY();
    // The outline's right edge falls at x = width, so the 2 leaves room for the light copy: in a
    // frame 100 wide, 98 and 99.
    const QRect border(0, top, width() - 2, height() - top - 2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(border);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(border.translated(1, 1));

    if (title().isEmpty()) return;
    const int textWidth = fontMetrics().horizontalAdvance(title());
    const QRect caption(CaptionLeft, 0, std::min(textWidth + 2 * CaptionPadding, width() - CaptionLeft - 2),
                        fontMetrics().height());
    p.fillRect(caption, palette().window());
    style()->drawItemText(&p, caption.adjusted(CaptionPadding, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace pdc
