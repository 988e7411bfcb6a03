/*
 * Paints the stored bitmap at the widget's origin, or calls the stored draw function with the
 * widget's size when the painter's device transform scales.
 */
#include "window/drawn_picture.h"

#include <QPainter>

namespace pdc {

DrawnPicture::DrawnPicture(QImage bitmap, Draw draw, QWidget* parent)
    : QWidget(parent), m_bitmap(std::move(bitmap)), m_draw(std::move(draw)) {}

void DrawnPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (p.deviceTransform().isScaling()) {
        p.setRenderHint(QPainter::Antialiasing);
        m_draw(p, size());
        return;
    }
    p.drawImage(QPointF(0, 0), m_bitmap);
}

}  // namespace pdc
