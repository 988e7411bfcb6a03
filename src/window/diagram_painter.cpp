/*
 * Turns a laid-out view into a drawing and passes it to renderDrawing with a lookup that decides
 * how projectors appear: as screen images, larger print images or plain vectors. Painting into an
 * image and printing with a given painter go through the same two draw methods, so they differ
 * only in the pictures passed along. The drawing objects are held by reference and must outlive
 * the painter.
 */
#include "window/diagram_painter.h"

#include <QPainter>

#include "window/drawing_render.h"
#include "window/pictures.h"

namespace pdc {

namespace {
// Pictures on a page of 180 mm for the window's 594 pixels get over 300 pixels per inch.
constexpr int PrintPictureScale = 4;
}  // namespace

DiagramPainter::Pictures::Pictures(int scale)
    : projector(pictures::projectorOblique(scale)),
      sideUpright(pictures::projectorSide(false, scale)),
      sideUpsideDown(pictures::projectorSide(true, scale)) {}

DiagramPainter::DiagramPainter(const DrawingObjects& objects) : m_objects(objects), m_screen(1) {}

const DiagramPainter::Pictures& DiagramPainter::printPictures() const {
    // 594 pixels over 180 mm are about 84 per inch, and four times that is about 335. The set is
    // kept for later prints.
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
    renderDrawing(p, pdc::drawIsometric(l), m_objects, pictureLookup(pictures));
}

void DiagramPainter::drawSide(QPainter& p, const SideLayout& l, const Pictures* pictures) const {
    renderDrawing(p, pdc::drawSide(l), m_objects, pictureLookup(pictures));
}

// With null pictures the lookup answers null for every name, which makes renderDrawing draw the
// projector itself. It holds only the pointer, so the set must outlive it.
PictureLookup DiagramPainter::pictureLookup(const Pictures* pictures) {
    return [pictures](PictureName name) { return pictures ? &pictures->of(name) : nullptr; };
}

const QImage& DiagramPainter::Pictures::of(PictureName name) const {
    switch (name) {
        case PictureName::ProjectorSide:
            return sideUpright;
        case PictureName::ProjectorSideUpsideDown:
            return sideUpsideDown;
        // Leaves the switch for the return below it, so every path yields a valid image.
        case PictureName::ProjectorOblique:
            break;
    }
    return projector;
}

}  // namespace pdc
