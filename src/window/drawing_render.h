#pragma once

#include <QColor>
#include <QImage>
#include <functional>

#include "diagrams/drawing.h"
#include "window/drawing_objects.h"

class QPainter;

namespace pdc {

// The colour the window fills a named fill with.
QColor fillColour(Fill fill, const DrawingObjects& objects);

// Draws a drawing's primitives with the painter, in the drawing's units. A picture it names is
// drawn as the image the lookup gives, or without one as its own drawing, in place on white.
using PictureLookup = std::function<const QImage*(PictureName)>;
void renderDrawing(QPainter& p, const Drawing& drawing, const DrawingObjects& objects, const PictureLookup& picture);

}  // namespace pdc
