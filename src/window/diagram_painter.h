#pragma once

#include <QImage>
#include <optional>

#include "diagrams/drawing.h"
#include "window/drawing_objects.h"
#include "window/drawing_render.h"

namespace pdc {

// Draws a laid-out view's drawing into a persistent image: cleared to white, then the whole view.
// The print routines draw the same view with any painter, at its scale, with sharper pictures.
class DiagramPainter {
public:
    explicit DiagramPainter(const DrawingObjects& objects);

    void paintIsometric(QImage& image, const IsometricLayout& layout) const;
    void paintSide(QImage& image, const SideLayout& layout) const;
    void printIsometric(QPainter& p, const IsometricLayout& layout) const {
        drawIsometric(p, layout, &printPictures());
    }
    void printSide(QPainter& p, const SideLayout& layout) const { drawSide(p, layout, &printPictures()); }
    // The same views with the projectors as lines and fills too: a PDF's drawing without a picture.
    void drawIsometricVectors(QPainter& p, const IsometricLayout& layout) const { drawIsometric(p, layout, nullptr); }
    void drawSideVectors(QPainter& p, const SideLayout& layout) const { drawSide(p, layout, nullptr); }

private:
    struct Pictures {
        explicit Pictures(int scale);
        const QImage& of(PictureName name) const;
        QImage projector;
        QImage sideUpright;
        QImage sideUpsideDown;
    };
    // Without pictures the projectors are painted as vectors.
    void drawIsometric(QPainter& p, const IsometricLayout& layout, const Pictures* pictures) const;
    void drawSide(QPainter& p, const SideLayout& layout, const Pictures* pictures) const;
    const Pictures& printPictures() const;
    static PictureLookup pictureLookup(const Pictures* pictures);

    const DrawingObjects& m_objects;
    Pictures m_screen;
    mutable std::optional<Pictures> m_print;  // made at the first print: start-up doesn't pay for it
};

}  // namespace pdc
