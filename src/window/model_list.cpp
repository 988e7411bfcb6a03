/*
 * Chooses how the combo box is painted by looking at the painter's transform: a scaling one gets a
 * frame, label and arrow drawn as shapes, any other gets Qt's own painting.
 */
#include "window/model_list.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionComboBox>

namespace pdc {

namespace {
constexpr double CornerRadius = 2;
constexpr double ArrowHalfWidth = 3.5;
constexpr double ArrowHeight = 3.5;
}  // namespace

void ModelList::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before QComboBox::paintEvent() opens its own, since a
        // widget can have one active painter at a time.
        QPainter p(this);
        if (p.deviceTransform().isScaling()) {
            paintForPage(p);
            return;
        }
    }
    QComboBox::paintEvent(event);
}

void ModelList::paintForPage(QPainter& p) const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(QPalette::Dark));
    p.setBrush(palette().color(QPalette::Button));
    // The half-pixel inset keeps the outline, which is centred on its path, inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &p, this);
    const QRectF arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF c = arrow.center();
    // With the centre at (10, 10) the corners are (6.5, 8.25), (13.5, 8.25) and (10, 11.75).
    const QPolygonF down{QPointF(c.x() - ArrowHalfWidth, c.y() - ArrowHeight / 2),
                         QPointF(c.x() + ArrowHalfWidth, c.y() - ArrowHeight / 2),
                         QPointF(c.x(), c.y() + ArrowHeight / 2)};
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::ButtonText));
    p.drawPolygon(down);
}

}  // namespace pdc
