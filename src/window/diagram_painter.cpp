#include "window/diagram_painter.h"

#include <QPainter>
#include <QPolygon>

#include "window/pictures.h"

namespace pdc {

namespace {
QPoint qt(const PixelPoint& p) { return {p.x, p.y}; }

void line(QPainter& p, QPoint from, QPoint to) { p.drawLine(from, to); }
}  // namespace

DiagramPainter::DiagramPainter(const DrawingObjects& objects)
    : m_objects(objects),
      m_projector(pictures::projectorOblique()),
      m_sideUpright(pictures::projectorSide(false)),
      m_sideUpsideDown(pictures::projectorSide(true)) {}

void DiagramPainter::paintIsometric(QImage& image, const IsometricLayout& l) const {
    image.fill(Qt::white);
    QPainter p(&image);
    drawIsometric(p, l);
}

void DiagramPainter::paintSide(QImage& image, const SideLayout& l) const {
    image.fill(Qt::white);
    QPainter p(&image);
    drawSide(p, l);
}

void DiagramPainter::drawIsometric(QPainter& p, const IsometricLayout& l) const {
    p.setPen(m_objects.penNavy);
    p.setBrush(m_objects.brushSkyBlue);
    const QPolygon screen({qt(l.TL), qt(l.TR), qt(l.BR), qt(l.BL), qt(l.TL)});
    p.drawPolygon(screen, Qt::WindingFill);
    p.drawImage(qt(l.projectorTopLeft), m_projector);
    p.setPen(m_objects.penRed);
    for (const PixelPoint& corner : {l.TL, l.TR, l.BR, l.BL}) line(p, qt(l.P), qt(corner));
}

void DiagramPainter::drawSide(QPainter& p, const SideLayout& l) const {
    p.drawImage(qt(l.projectorTopLeft), l.upsideDown ? m_sideUpsideDown : m_sideUpright);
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
