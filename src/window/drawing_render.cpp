/*
 * Paints a drawing's primitives in list order, so later items cover earlier ones. renderDrawing
 * starts the recursive draw, which sets pen and brush for an item and sends it down one of two
 * paths: whole pixels for a plain drawing, fractional coordinates for a smooth one. Pictures are
 * handled before either path, as an image or as a drawing of their own.
 */
#include "window/drawing_render.h"

#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QRegion>

namespace pdc {

namespace {
// The casts cut towards zero and don't round: 10.9 becomes 10 and -0.5 becomes 0.
QPoint pixel(const DrawingPoint& p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }
QPointF point(const DrawingPoint& p) { return {p.x, p.y}; }

// As a move to `from` and a line to `to` draw on the layout's pixels: the end point is the next
// line's start and is not part of this one, so a zero-length line draws nothing.
const QRect Everywhere(-(1 << 22), -(1 << 22), 1 << 23, 1 << 23);  // drawing coordinates stay far inside
// From (0,0) to (5,0) a one-pixel pen paints x 0 to 4. The clip replaces the caller's for this
// line only; restore brings that back.
void segment(QPainter& p, QPoint from, QPoint to) {
    if (from == to) return;
    p.save();  // a clip set again after setClipping(false) would not take
    p.setClipRegion(QRegion(Everywhere).subtracted(QRegion(to.x(), to.y(), 1, 1)));
    p.drawLine(from, to);
    p.restore();
}

QPen penOf(Pen pen, const DrawingObjects& o) {
    switch (pen) {
        case Pen::Black:
            return o.penBlack;
        case Pen::Red:
            return o.penRed;
        case Pen::Navy:
            return o.penNavy;
        case Pen::BlueDashDotDot:
            return o.penBlueDashDotDot;
        case Pen::SkyBlueWide:
            return o.penSkyBlueWide;
        case Pen::None:
            break;
    }
    return Qt::NoPen;
}

// Shapes other than these three draw nothing here, so a drawing that uses them has to be smooth.
void drawPixelItem(QPainter& p, const Primitive& item) {
    const auto& pts = item.points;
    switch (item.shape) {
        case Primitive::Shape::Segment:
            segment(p, pixel(pts[0]), pixel(pts[1]));
            break;
        case Primitive::Shape::Line:
            // Points go in pairs: four make two separate lines, and an odd last one is ignored.
            // Unlike a segment, each line includes its end pixel.
            for (std::size_t i = 0; i + 1 < pts.size(); i += 2) p.drawLine(pixel(pts[i]), pixel(pts[i + 1]));
            break;
        case Primitive::Shape::Polygon: {
            QPolygon polygon;
            for (const DrawingPoint& pt : pts) polygon << pixel(pt);
            // Winding fill also fills where an outline overlaps itself, such as the middle of a
            // five-pointed star; the smooth path's default odd-even rule leaves that empty.
            p.drawPolygon(polygon, Qt::WindingFill);
            break;
        }
        default:
            break;
    }
}

void drawSmoothItem(QPainter& p, const Primitive& item) {
    const auto& pts = item.points;
    switch (item.shape) {
        case Primitive::Shape::Segment:
        case Primitive::Shape::Line:
            for (std::size_t i = 0; i + 1 < pts.size(); i += 2) p.drawLine(point(pts[i]), point(pts[i + 1]));
            break;
        case Primitive::Shape::Polygon: {
            QPolygonF polygon;
            for (const DrawingPoint& pt : pts) polygon << point(pt);
            p.drawPolygon(polygon);
            break;
        }
        case Primitive::Shape::Rect:
            // The second point is a size, not a corner: (10,20) and (30,5) cover x 10 to 40 and y
            // 20 to 25.
            p.drawRect(QRectF(point(pts[0]), QSizeF(pts[1].x, pts[1].y)));
            break;
        case Primitive::Shape::RoundedRect:
            p.drawRoundedRect(QRectF(point(pts[0]), QSizeF(pts[1].x, pts[1].y)), item.radius, item.radius);
            break;
        case Primitive::Shape::Ellipse:
            // The first point is the centre and the second holds the radii: (50,50) and (10,5)
            // span x 40 to 60.
            p.drawEllipse(point(pts[0]), pts[1].x, pts[1].y);
            break;
        case Primitive::Shape::Picture:
            break;
    }
}
}  // namespace

QColor fillColour(Fill fill, const DrawingObjects& objects) {
    switch (fill) {
        case Fill::SkyBlue:
            return objects.brushSkyBlue.color();
        case Fill::BodyGrey:
            return {170, 170, 175};
        case Fill::BodyDark:
            return {120, 120, 128};
        case Fill::BodyLight:
            return {205, 205, 210};
        case Fill::LensGlass:
            return {90, 150, 220};
        case Fill::None:
            break;
    }
    return Qt::transparent;
}

namespace {
// A picture drawn in place keeps the painter's hints, as the view around it does.
void draw(QPainter& p, const Drawing& drawing, const DrawingObjects& objects, const PictureLookup& picture,
          bool inPlace) {
    p.save();
    if (drawing.smooth && !inPlace) p.setRenderHint(QPainter::Antialiasing);
    if (drawing.mirrored) {
        // Together these map y to height - 1 - y: at height 100, row 0 lands on 99 and row 99 on
        // 0. Scaling first would move the view above the origin.
        p.translate(0, drawing.height - 1);
        p.scale(1, -1);
    }
    for (const Primitive& item : drawing.items) {
        if (item.shape == Primitive::Shape::Picture) {
            if (const QImage* image = picture(item.picture)) {
                p.drawImage(pixel(item.points[0]), *image);
            } else {
                const Drawing own = drawPicture(item.picture);
                p.save();
                // Puts the picture's own origin at the item's point. The nested call passes the
                // lookup on, so a picture's drawing must not lead back to itself.
                p.translate(point(item.points[0]));
                p.fillRect(QRectF(0, 0, own.width, own.height), Qt::white);
                draw(p, own, objects, picture, true);
                p.restore();
            }
            continue;
        }
        p.setPen(penOf(item.pen, objects));
        if (item.fill == Fill::SkyBlue)
            p.setBrush(objects.brushSkyBlue);
        else if (item.fill == Fill::None)
            p.setBrush(Qt::NoBrush);
        else
            p.setBrush(fillColour(item.fill, objects));
        if (drawing.smooth)
            drawSmoothItem(p, item);
        else
            drawPixelItem(p, item);
    }
    p.restore();
}
}  // namespace

// The lookup has to hold a function, since calling an empty one throws; it may return null.
void renderDrawing(QPainter& p, const Drawing& drawing, const DrawingObjects& objects, const PictureLookup& picture) {
    draw(p, drawing, objects, picture, false);
}

}  // namespace pdc
