/*
 * Draws the program's small pictures with QPainter. The projectors start as drawings from
 * drawPicture, which renderDrawing paints onto a canvas that can carry extra pixels for print. The
 * tilde, the arrow and the icon are painted from fixed small coordinates instead. The icon's
 * strokes are shared: programIcon turns them into an image, while paintLogo sends them straight to
 * the caller's painter, so they stay sharp at its resolution.
 */
#include "window/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "window/drawing_render.h"

namespace pdc::pictures {

namespace {
const QColor BodyGrey = fillColour(Fill::BodyGrey, DrawingObjects{});
const QColor LensGlass = fillColour(Fill::LensGlass, DrawingObjects{});

// A picture of w x h pixels, drawn in those coordinates with scale times as many pixels.
QImage canvas(int w, int h, Qt::GlobalColor fill, int scale = 1) {
    QImage img(w * scale, h * scale, QImage::Format_ARGB32);
    // The pixel ratio lets a painter on the image keep working in w x h units: 60 x 48 at scale 3
    // holds 180 x 144 pixels, yet (60, 48) is still the far corner.
    img.setDevicePixelRatio(scale);
    img.fill(fill);
    return img;
}
}  // namespace

namespace {
QImage drawn(PictureName name, int scale) {
    const Drawing d = drawPicture(name);
    QImage img = canvas(static_cast<int>(d.width), static_cast<int>(d.height), Qt::white, scale);
    QPainter p(&img);
    renderDrawing(p, d, DrawingObjects{}, [](PictureName) { return nullptr; });
    return img;
}
}  // namespace

QImage projectorOblique(int scale) { return drawn(PictureName::ProjectorOblique, scale); }

QImage projectorSide(bool upsideDown, int scale) {
    return drawn(upsideDown ? PictureName::ProjectorSideUpsideDown : PictureName::ProjectorSide, scale);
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
    // The control points on either side of (16, 15) lie on one line, (14, 11) before and (18, 19)
    // after, so the two curves meet without a kink.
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
    // The cone's tip lies inside the projector's body, which is painted later and hides it; the
    // order of the shapes matters.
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
    // Whole-number division, with 8 pixels as the least: a height of 32 gives 12, and 15 would
    // give 6 but gets 8.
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
    // The icon is square, so it comes out height pixels wide and the text can start just right of
    // it.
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
    // The inner save keeps the icon's scale away from the text, whose font and rectangle are
    // already in the caller's units.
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
