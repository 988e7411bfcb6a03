#pragma once

#include <QString>
#include <functional>

#include "behaviour/report_content.h"
#include "window/print_page.h"

namespace pdc {

// The report's pictures, each painted into a rectangle of the page as vectors.
struct ReportPictures {
    std::function<void(QPainter& painter, const QRectF& target)> isometric;
    std::function<void(QPainter& painter, const QRectF& target)> side;
    std::function<void(QPainter& painter, const QRectF& target)> logo;
    QSizeF isometricSize;  // the views' proportions
    QSizeF sideSize;
    QSizeF logoSize;
};

// The report on one page: the title and logo, the heading lines, each section with its labels in
// one column and the values beside them, the two diagrams after their section. A report longer
// than the page is drawn smaller to fit it.
PrintPage composeReportPage(ReportContent content, ReportPictures pictures, const QString& fontFamily);

}  // namespace pdc
