#pragma once

#include <QImage>

#include "diagrams/isometric_geometry.h"
#include "diagrams/side_geometry.h"
#include "window/drawing_objects.h"

namespace pdc {

// Draws a laid-out view into a persistent image: cleared to white, then the whole view. The
// draw routines paint the same view with any painter, at the painter's scale.
class DiagramPainter {
public:
    explicit DiagramPainter(const DrawingObjects& objects);

    void paintIsometric(QImage& image, const IsometricLayout& layout) const;
    void paintSide(QImage& image, const SideLayout& layout) const;
    void drawIsometric(QPainter& p, const IsometricLayout& layout) const;
    void drawSide(QPainter& p, const SideLayout& layout) const;

private:
    const DrawingObjects& m_objects;
    QImage m_projector;
    QImage m_sideUpright;
    QImage m_sideUpsideDown;
};

}  // namespace pdc
