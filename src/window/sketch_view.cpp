/*
 * Draws a Sketch, its rectangles and lines, with QPainter. Both the widget and sketchPixmap() go
 * through paintSketch() on a white ground, so a sketch looks the same in either. Nothing is
 * scaled: one sketch unit is one painter unit, so the view's fixed size has to suit the sketch.
 */
#include "window/sketch_view.h"

#include <QPainter>

namespace pdc {

namespace {
QColor inkColour(SketchInk ink) {
    switch (ink) {
        case SketchInk::Floor:
            return QColor(0x40, 0x40, 0x40);
        case SketchInk::Ceiling:
            return QColor(0x80, 0x80, 0x80);
        case SketchInk::Screen:
            return QColor(0x00, 0x00, 0x80);
        case SketchInk::Image:
            return QColor(0x87, 0xce, 0xeb);
        case SketchInk::Lens:
            return QColor(0xc0, 0x00, 0x00);
        case SketchInk::Beam:
            return QColor(0x1e, 0x64, 0xc8);
        case SketchInk::Seat:
            return QColor(0x2e, 0x7d, 0x32);
        case SketchInk::Axis:
            return QColor(0x00, 0x00, 0x00);
    }
    return Qt::black;
}
}  // namespace

void paintSketch(QPainter& painter, const Sketch& sketch) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const SketchRect& r : sketch.rects) {
        const QColor c = inkColour(r.ink);
        painter.setPen(QPen(c, 1));
        // The empty brush has to be set too, or an outline would be filled with the previous
        // rectangle's colour.
        painter.setBrush(r.filled ? QBrush(c) : QBrush());
        painter.drawRect(QRectF(r.x, r.y, r.width, r.height));
    }
    // Lines come after the rectangles, so a filled area cannot hide them.
    for (const SketchLine& l : sketch.lines) {
        QPen pen(inkColour(l.ink), l.width);
        if (l.dashed) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
}

QPixmap sketchPixmap(const Sketch& sketch) {
    QPixmap pixmap(static_cast<int>(sketch.width), static_cast<int>(sketch.height));
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paintSketch(painter, sketch);
    return pixmap;
}

SketchView::SketchView(QWidget* parent, double width, double height) : QWidget(parent) {
    setFixedSize(static_cast<int>(width), static_cast<int>(height));
}

void SketchView::setSketch(std::optional<Sketch> sketch) {
    m_sketch = std::move(sketch);
    // Only asks for a repaint; paintEvent() draws later from the stored copy, and an empty
    // optional leaves the view white.
    update();
}

void SketchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_sketch) paintSketch(painter, *m_sketch);
}

}  // namespace pdc
