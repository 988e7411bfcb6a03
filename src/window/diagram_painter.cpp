#include "window/diagram_painter.h"

#include <QPainter>
#include <QPolygon>

#include "window/pictures.h"

namespace pdc {

namespace {
QPoint qt(const PixelPoint& p) { return {p.x, p.y}; }

void line(QPainter& p, QPoint from, QPoint to) { p.drawLine(from, to); }

// Pictures on a page of 180 mm for the window's 594 pixels get over 300 pixels per inch.
constexpr int PrintPictureScale = 4;
}  // namespace

DiagramPainter::Pictures::Pictures(int scale)
    : projector(pictures::projectorOblique(scale)),
      sideUpright(pictures::projectorSide(false, scale)),
      sideUpsideDown(pictures::projectorSide(true, scale)) {}

DiagramPainter::DiagramPainter(const DrawingObjects& objects)
    : m_objects(objects), m_screen(1), m_print(PrintPictureScale) {}

void DiagramPainter::paintIsometric(QImage& image, const IsometricLayout& l) const {
    image.fill(Qt::white);
    QPainter p(&image);
    drawIsometric(p, l, m_screen);
}

void DiagramPainter::paintSide(QImage& image, const SideLayout& l) const {
    image.fill(Qt::white);
    QPainter p(&image);
    drawSide(p, l, m_screen);
}

void DiagramPainter::drawIsometric(QPainter& p, const IsometricLayout& l, const Pictures& pictures) const {
    p.setPen(m_objects.penNavy);
    p.setBrush(m_objects.brushSkyBlue);
    const QPolygon screen({qt(l.TL), qt(l.TR), qt(l.BR), qt(l.BL), qt(l.TL)});
    p.drawPolygon(screen, Qt::WindingFill);
    p.drawImage(qt(l.projectorTopLeft), pictures.projector);
    p.setPen(m_objects.penRed);
    for (const PixelPoint& corner : {l.TL, l.TR, l.BR, l.BL}) line(p, qt(l.P), qt(corner));
}

void DiagramPainter::drawSide(QPainter& p, const SideLayout& l, const Pictures& pictures) const {
    p.drawImage(qt(l.projectorTopLeft), l.upsideDown ? pictures.sideUpsideDown : pictures.sideUpright);
    const QPoint lens(SideLensX, l.A);
    p.setPen(m_objects.penSkyBlueWide);
    line(p, {l.X, 5}, {l.X, l.YB});
    p.setPen(m_objects.penRed);
    line(p, lens, {l.X, l.E1});
    line(p, lens, {l.X, l.E2});
    p.setPen(m_objects.penBlack);
    line(p, {l.X, l.A}, {l.X + 15, l.A});
    line(p, {l.X, l.B}, {l.X + 15, l.B});
    p.setPen(m_objects.penBlueDashDotDot);
    line(p, lens, {l.X, l.A});
}

}  // namespace pdc
