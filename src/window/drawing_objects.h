#pragma once

#include <QBrush>
#include <QPen>

namespace pdc {

// The pens and the brush both diagrams draw with, made once at start-up.
struct DrawingObjects {
    QPen penRed{QColor(200, 0, 0), 1, Qt::SolidLine};
    QPen penNavy{QColor(0, 0, 128), 1, Qt::SolidLine};
    QPen penBlueDashDotDot{QColor(0, 0, 255), 1, Qt::DashDotDotLine};
    QPen penSkyBlueWide{QColor(0, 128, 255), 2, Qt::SolidLine};
    QPen penBlack{QColor(0, 0, 0), 1, Qt::SolidLine};
    QBrush brushSkyBlue{QColor(0, 128, 255), Qt::SolidPattern};
};

}  // namespace pdc
