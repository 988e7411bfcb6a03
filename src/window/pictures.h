#pragma once

#include <QImage>
#include <QPixmap>

class QPainter;

namespace pdc::pictures {

// All pictures are drawn in code, at their natural sizes; the projectors also with scale times as
// many pixels for print (the same size to a painter).
QImage projectorOblique(int scale = 1);                // 60 x 48 on white, lens centre at (57, 9)
QImage projectorSide(bool upsideDown, int scale = 1);  // the side view's projector on white, lens at the right edge
QImage rangeSign();                                    // 32 x 32 tilde on transparent
void paintRangeSign(QPainter& p);                      // the tilde in 32 x 32 coordinates
QImage enterArrow();                                   // the enter buttons' picture
QImage programIcon(int size = 32);                     // size x size, drawn for 32 x 32
QImage logo(int width, int height);
// The logo drawn as lines and text, for a device finer than the screen.
void paintLogo(QPainter& p, int width, int height);

}  // namespace pdc::pictures
