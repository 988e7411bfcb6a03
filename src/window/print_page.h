#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "behaviour/print_details.h"
#include "common/run_error.h"

class QLocale;

namespace pdc {

// The printed page: the paper and margins, and a routine that paints the page's contents into
// the area inside the margins (in the painter's device units).
struct PrintPage {
    QPageLayout layout;
    std::function<void(QPainter& painter, const QRectF& area)> paint;
};

// A4, or Letter where the locale's country uses it; portrait with 15 mm margins.
QPageLayout pageLayoutFor(const QLocale& locale);

// Draws the window's client area into a rectangle of the painter, at the painter's resolution.
using RenderClientArea = std::function<void(QPainter& painter, const QRectF& target)>;

// The page: the client area across the printable width, the details block under it.
PrintPage composePrintPage(RenderClientArea render, QSize clientSize, std::vector<DetailLine> details,
                           const QString& fontFamily);

// Writes the page as a PDF file, complete or not at all (the old file kept), without the print
// system; a target that is not a regular file (a folder, a FIFO) is refused. Widgets
// render into a PDF as text and lines; into a printer they would render as one bitmap.
Failure writePdf(const std::string& path, const PrintPage& page);

}  // namespace pdc
