#include "window/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "diagrams/side_geometry.h"

namespace pdc::pictures {

namespace {
const QColor BodyGrey(170, 170, 175);
const QColor BodyDark(120, 120, 128);
const QColor BodyLight(205, 205, 210);
const QColor LensGlass(90, 150, 220);

// A picture of w x h pixels, drawn in those coordinates with scale times as many pixels.
QImage canvas(int w, int h, Qt::GlobalColor fill, int scale = 1) {
    QImage img(w * scale, h * scale, QImage::Format_ARGB32);
    img.setDevicePixelRatio(scale);
    img.fill(fill);
    return img;
}
}  // namespace

QImage projectorOblique(int scale) {
    QImage img = canvas(60, 48, Qt::white, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintProjectorOblique(p);
    return img;
}

void paintProjectorOblique(QPainter& p) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    // A box seen from above-left: top face, front face and right face.
    const QPointF top[] = {{4, 22}, {34, 6}, {56, 16}, {26, 32}};
    const QPointF front[] = {{4, 22}, {26, 32}, {26, 44}, {4, 34}};
    const QPointF side[] = {{26, 32}, {56, 16}, {56, 28}, {26, 44}};
    p.setBrush(BodyLight);
    p.drawPolygon(top, 4);
    p.setBrush(BodyGrey);
    p.drawPolygon(front, 4);
    p.setBrush(BodyDark);
    p.drawPolygon(side, 4);
    // Feet and a vent on the top face.
    p.drawLine(QPointF(8, 36), QPointF(8, 39));
    p.drawLine(QPointF(22, 42), QPointF(22, 45));
    p.drawLine(QPointF(20, 20), QPointF(36, 12));
    p.drawLine(QPointF(23, 22), QPointF(39, 14));
    // The lens barrel, pointing out at the upper right.
    p.setBrush(BodyGrey);
    p.drawRect(QRectF(47, 5, 8, 9));
    p.setBrush(LensGlass);
    p.drawEllipse(QPointF(57, 9), 2.5, 4.5);
    p.restore();
}

QImage projectorSide(bool upsideDown, int scale) {
    QImage img = canvas(SideProjectorWidth, SideProjectorHeight, Qt::white, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintProjectorSide(p, upsideDown);
    return img;
}

void paintProjectorSide(QPainter& p, bool upsideDown) {
    p.save();
    // The lens is centred on pixel row 10 upright; mirrored about y = 14 it lands on row 17.
    if (upsideDown) {
        p.translate(0, 28);
        p.scale(1, -1);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(BodyGrey);
    p.drawRoundedRect(QRectF(1.5, 3.5, 58, 19), 3, 3);
    p.setBrush(BodyDark);
    p.drawRect(QRectF(6.5, 22.5, 6, 4));
    p.drawRect(QRectF(48.5, 22.5, 6, 4));
    p.setBrush(BodyLight);
    p.drawRect(QRectF(10.5, 7.5, 24, 3));
    p.setBrush(BodyGrey);
    p.drawRect(QRectF(59.5, 6.5, 8, 8));
    p.setBrush(LensGlass);
    p.drawEllipse(QPointF(68.5, 10.5), 2, 4);
    p.restore();
}

QImage rangeSign() {
    QImage img = canvas(32, 32, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintRangeSign(p);
    return img;
}

void paintRangeSign(QPainter& p) {
    QPainterPath tilde;
    tilde.moveTo(6, 18);
    tilde.cubicTo(10, 9, 14, 11, 16, 15);
    tilde.cubicTo(18, 19, 22, 22, 26, 13);
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tilde);
}

QImage enterArrow() {
    QImage img = canvas(15, 11, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 110, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 7));
    p.drawLine(QPointF(12.5, 7), QPointF(2.5, 7));
    p.drawLine(QPointF(2.5, 7), QPointF(5.5, 4));
    p.drawLine(QPointF(2.5, 7), QPointF(5.5, 10));
    return img;
}

namespace {
// The icon in 32 x 32 coordinates.
void paintIcon(QPainter& p) {
    // A light cone from a small projector onto a screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 90, 200));
    const QPointF cone[] = {{11, 20}, {29, 4}, {29, 28}};
    p.drawPolygon(cone, 3);
    p.setPen(QPen(QColor(0, 128, 255), 2.5));
    p.drawLine(QPointF(29.5, 3), QPointF(29.5, 29));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(BodyGrey);
    p.drawRoundedRect(QRectF(1.5, 15.5, 11, 9), 1.5, 1.5);
    p.setBrush(LensGlass);
    p.drawEllipse(QPointF(12, 20), 1.8, 2.8);
}

QFont logoFont(int height) {
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(std::max(8, height * 2 / 5));
    return f;
}

QString logoText(int height) { return height >= 30 ? QStringLiteral("Projection\nCalculator") : QStringLiteral("PDC"); }
}  // namespace

QImage programIcon(int size) {
    QImage img = canvas(size, size, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    paintIcon(p);
    return img;
}

QImage logo(int width, int height) {
    QImage img = canvas(width, height, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage icon = programIcon().scaled(height, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPointF(0, (height - icon.height()) / 2.0), icon);
    p.setFont(logoFont(height));
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(icon.width() + 2, 0, width - icon.width() - 2, height), Qt::AlignVCenter | Qt::AlignLeft,
               logoText(height));
    return img;
}

void paintLogo(QPainter& p, int width, int height) {
    p.save();
    p.fillRect(QRectF(0, 0, width, height), Qt::white);
    p.save();
    p.scale(height / 32.0, height / 32.0);
    paintIcon(p);
    p.restore();
    p.setFont(logoFont(height));
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(height + 2, 0, width - height - 2, height), Qt::AlignVCenter | Qt::AlignLeft, logoText(height));
    p.restore();
}

}  // namespace pdc::pictures
