#pragma once

#include <QBrush>
#include <QPen>

namespace pdc {

// The pens and the brush both diagrams draw with, made once at start-up.
struct DrawingObjects {
    QPen PenRed{QColor(200, 0, 0), 1, Qt::SolidLine};
    QPen PenNavy{QColor(0, 0, 128), 1, Qt::SolidLine};
    QPen PenBlueDashDotDot{QColor(0, 0, 255), 1, Qt::DashDotDotLine};
    QPen PenSkyBlueWide{QColor(0, 128, 255), 2, Qt::SolidLine};
    QPen PenBlack{QColor(0, 0, 0), 1, Qt::SolidLine};
    QBrush BrushSkyBlue{QColor(0, 128, 255), Qt::SolidPattern};
};

}  // namespace pdc
