#include "window/diagram_painter.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include "window/pictures.h"

namespace pdc {

namespace {
QPoint qt(const PixelPoint& p) { return {p.x, p.y}; }

// As a move to `from` and a line to `to` draw on the layout's pixels: the end point is the next
// line's start and is not part of this one, so a zero-length line draws nothing.
const QRect Everywhere(-(1 << 22), -(1 << 22), 1 << 23, 1 << 23);  // drawing coordinates stay far inside
void lineTo(QPainter& p, QPoint from, QPoint to) {
    if (from == to) return;
    p.save();  // a clip set again after setClipping(false) would not take
    p.setClipRegion(QRegion(Everywhere).subtracted(QRegion(to.x(), to.y(), 1, 1)));
    p.drawLine(from, to);
    p.restore();
}

constexpr int ObliqueProjectorWidth = 60;  // projectorOblique's size
constexpr int ObliqueProjectorHeight = 48;

// A picture painted in place on its white ground, as its image would cover what lies under it.
template <typename Paint>
void vectorPicture(QPainter& p, QPoint topLeft, QSize size, Paint paint) {
    p.save();
    p.translate(topLeft);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paint(p);
    p.restore();
}

// Pictures on a page of 180 mm for the window's 594 pixels get over 300 pixels per inch.
constexpr int PrintPictureScale = 4;
}  // namespace

DiagramPainter::Pictures::Pictures(int scale)
    : projector(pictures::projectorOblique(scale)),
      sideUpright(pictures::projectorSide(false, scale)),
      sideUpsideDown(pictures::projectorSide(true, scale)) {}

DiagramPainter::DiagramPainter(const DrawingObjects& objects) : m_objects(objects), m_screen(1) {}

const DiagramPainter::Pictures& DiagramPainter::printPictures() const {
    if (!m_print) m_print.emplace(PrintPictureScale);
    return *m_print;
}

void DiagramPainter::paintIsometric(QImage& image, const IsometricLayout& l) const {
    image.fill(Qt::white);
    QPainter p(&image);
    drawIsometric(p, l, &m_screen);
}

void DiagramPainter::paintSide(QImage& image, const SideLayout& l) const {
    image.fill(Qt::white);
    QPainter p(&image);
    drawSide(p, l, &m_screen);
}

void DiagramPainter::drawIsometric(QPainter& p, const IsometricLayout& l, const Pictures* pictures) const {
    p.setPen(m_objects.penNavy);
    p.setBrush(m_objects.brushSkyBlue);
    const QPolygon screen({qt(l.TL), qt(l.TR), qt(l.BR), qt(l.BL), qt(l.TL)});
    p.drawPolygon(screen, Qt::WindingFill);
    if (pictures) {
        p.drawImage(qt(l.projectorTopLeft), pictures->projector);
    } else {
        vectorPicture(p, qt(l.projectorTopLeft), QSize(ObliqueProjectorWidth, ObliqueProjectorHeight),
                      [](QPainter& q) { pictures::paintProjectorOblique(q); });
    }
    p.setPen(m_objects.penRed);
    for (const PixelPoint& corner : {l.TL, l.TR, l.BR, l.BL}) lineTo(p, qt(l.P), qt(corner));
}

void DiagramPainter::drawSide(QPainter& p, const SideLayout& l, const Pictures* pictures) const {
    if (pictures) {
        p.drawImage(qt(l.projectorTopLeft), l.upsideDown ? pictures->sideUpsideDown : pictures->sideUpright);
    } else {
        vectorPicture(p, qt(l.projectorTopLeft), QSize(SideProjectorWidth, SideProjectorHeight),
                      [&l](QPainter& q) { pictures::paintProjectorSide(q, l.upsideDown); });
    }
    const QPoint lens(SideLensX, l.A);
    p.setPen(m_objects.penSkyBlueWide);
    p.drawLine(QPoint(l.X, 5), QPoint(l.X, l.YB));  // the wide pen draws with its caps
    p.setPen(m_objects.penRed);
    lineTo(p, lens, {l.X, l.E1});
    lineTo(p, lens, {l.X, l.E2});
    p.setPen(m_objects.penBlack);
    lineTo(p, {l.X, l.A}, {l.X + SideTickLength, l.A});
    lineTo(p, {l.X, l.B}, {l.X + SideTickLength, l.B});
    p.setPen(m_objects.penBlueDashDotDot);
    lineTo(p, lens, {l.X, l.A});
}

}  // namespace pdc
